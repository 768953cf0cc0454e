// The test programs' share: what the widget layers precompile, and the
// GoogleTest and QtTest headers every test file includes.
#pragma once

#include "QuilletWidgets.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
