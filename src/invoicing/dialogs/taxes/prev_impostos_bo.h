#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;
class TVendaNF;

// What the tax preview shows of one item: the page it goes on, its
// position in the sale's item list, the product and grid, and the values
// by the name of the field that shows them.
struct TPrevisaoItem {
    bool Servico = false;
    int Posicao = 0;
    QString CodProd;
    QString Grade;
    QList<QPair<QString, double>> Valores;
};

// Walks the items of a sale for the tax preview, wrapping at both ends;
// shows nothing and changes nothing.
class TPrevImpostosBO {
public:
    enum class TDirecao { Nenhuma, Anterior, Proximo };

    TPrevImpostosBO(TSQLConnection* Conexao, TVendaNF& Venda) : conexao_(Conexao), venda_(Venda) {}

    // The item in that direction (the first one without a direction);
    // nothing, with "Nenhum item encontrado na venda." told, when the sale
    // has no items.
    std::optional<TPrevisaoItem> Mostra(TDirecao Direcao);

private:
    QString grade(const QString& CodGrade);
    TSQLConnection* conexao_;
    TVendaNF& venda_;
    int posicao_ = 0;
};
