#pragma once

#include <QString>

// A seller's goal for one month: one METAPORVALOR row. Values only; the
// caller owns it.
class TClassCadMetaVend {
public:
    QString GetCodVendedor() const { return codVendedor_; }
    void SetCodVendedor(const QString& Valor) { codVendedor_ = Valor; }
    // "MM/AAAA".
    QString GetMesAno() const { return mesAno_; }
    void SetMesAno(const QString& Valor) { mesAno_ = Valor; }
    double GetMeta() const { return meta_; }
    void SetMeta(double Valor) { meta_ = Valor; }
    double GetBase() const { return base_; }
    void SetBase(double Valor) { base_ = Valor; }

private:
    QString codVendedor_;
    QString mesAno_;
    double meta_ = 0;
    double base_ = 0;
};
