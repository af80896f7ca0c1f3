#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLabel;
class QPushButton;

// The month view of the agenda and of the calendar: weeks from Sunday, the
// month's name and the year, and the buttons that step a month or a year
// (passosCalendario).
class TPainelCalendario : public QWidget {
    Q_OBJECT
public:
    explicit TPainelCalendario(QWidget* Pai = nullptr);

    QDate Data() const;
    void DefineData(const QDate& Data);
    QCalendarWidget* Calendario() const { return calendario_; }
    QString NomeMes() const;
    QString Ano() const;

private:
    QCalendarWidget* calendario_;
    QLabel* mes_;
    QLabel* ano_;
};
