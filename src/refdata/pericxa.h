#pragma once

#include <QDateTime>
#include <QString>

// One PERICXA row: the dates a branch's cash postings may carry, both ends
// included.
class TPericxa {
public:
    const QString& GetCodempresa() const { return codempresa_; }
    void SetCodempresa(const QString& Valor) { codempresa_ = Valor; }
    const QDateTime& GetDataini() const { return dataini_; }
    void SetDataini(const QDateTime& Valor) { dataini_ = Valor; }
    const QDateTime& GetDatafim() const { return datafim_; }
    void SetDatafim(const QDateTime& Valor) { datafim_ = Valor; }

private:
    QString codempresa_;
    QDateTime dataini_;
    QDateTime datafim_;
};
