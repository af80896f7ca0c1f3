#pragma once

#include "sales/tef/cartao.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class TSQLConnection;

// What the TEF transaction screen reads: the card administrators it offers
// (CARTCON) and the identification numbers of its transactions
// (G_NUMIDENTTEF), on the caller's connection and transaction.
class TConsultasTef {
public:
    explicit TConsultasTef(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The manager kinds offered; every kind when the library driver is
    // used (TodasBandeiras).
    struct TFiltro {
        bool TodasBandeiras = false;
        bool Discado = false;
        bool Discado2 = false;
        bool Hiper = false;
    };
    using TLista = QList<QPair<QString, QString>>;

    // Active administrators of kind "1" by name: code and name.
    TLista Administradoras(const TFiltro& Filtro);
    // The active administrator of that code (left-padded with zeros to four);
    // none when there is no such row.
    std::optional<TCartao> Administradora(const QString& Codigo, const TFiltro& Filtro);
    // The next identification number, ten digits.
    QString ProximaIdentificacao();

private:
    TSQLConnection* conexao_;
};
