#pragma once

#include <QMetaType>
#include <QString>

// One link between a tax situation code (CST) and a CFOP allowed with it
// (a CST_CFOP row).
class TCst_cfop {
    Q_GADGET
    Q_PROPERTY(QString Codtribut READ GetCodtribut WRITE SetCodtribut)
    Q_PROPERTY(QString Cfop READ GetCfop WRITE SetCfop)
public:
    const QString& GetCodtribut() const { return codtribut_; }
    void SetCodtribut(const QString& Valor) { codtribut_ = Valor; }
    const QString& GetCfop() const { return cfop_; }
    void SetCfop(const QString& Valor) { cfop_ = Valor; }

private:
    QString codtribut_;
    QString cfop_;
};
