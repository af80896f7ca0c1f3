#pragma once

#include <QString>
#include <QStringList>

// The column list the user chose for the cheque grids of the customer
// history, by clicking their titles (with Ctrl held, one more column each
// time). Only the grids' own field names enter the list; any other name is
// refused, so the order the cheques are read in never comes from free text.
class TOrdemCheques {
public:
    // The fields the cheque grids show and can be ordered by, in upper case.
    static const QStringList& CamposPermitidos();
    static bool CampoPermitido(const QString& Campo);

    // A click on the title of the field's column, Ctrl held or not: true
    // when the list changed and the page must reload. Without Ctrl, or with
    // an empty list, the list becomes that field alone; with Ctrl the field
    // is appended unless it is already there. A name outside the grids'
    // fields changes nothing.
    bool POrdenaCheques(const QString& Campo, bool CtrlPressionado);
    // Whether the field is in the list.
    bool FColunaOrdenada(const QString& Campo) const;

    void Limpar() { campos_.clear(); }
    bool Vazia() const { return campos_.isEmpty(); }
    // The fields in click order, upper case.
    const QStringList& Campos() const { return campos_; }
    // The comma-separated list (FOrdemCheques).
    QString Texto() const { return campos_.join(QLatin1Char(',')); }

private:
    QStringList campos_;
};
