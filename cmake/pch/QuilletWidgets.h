// The widget layers' share on top of the common headers: painting, layouts,
// events and the widget classes nearly every view file includes.
#pragma once

#include "QuilletCommon.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
