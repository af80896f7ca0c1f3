#pragma once

#include <QString>
#include <QStringList>

class TSQLConnection;

// Rules of the selection of an issued invoice that the document being
// entered delivers (simple delivery), complements (DIFAL) or reverses.
class TSelecaoNFEmitidaBO {
public:
    enum TModo { mdEntrega, mdDifal, mdEstorno };

    TSelecaoNFEmitidaBO(TSQLConnection* Conexao, TModo Modo, QStringList CfopsDocumento);

    // The search's filters: a delivery may search without any; the other
    // modes need one, else "Informe pelo menos um filtro.".
    QString ValidaFiltros(const QString& DataIni, const QString& DataFim, const QString& CodCliente,
                          const QString& NumNF, const QString& Serie) const;
    // The reversal CFOP for an invoice item's CFOP: the first reversal CFOP
    // of the opposite direction (5 -> 1, 6 -> 2, 7 -> 3 and back), the first
    // of all for any other first digit; empty for an empty CFOP. Each one
    // suggested that is not a CFOP of the document is kept once.
    QString CFOPEstornoSugerido(const QString& CfopOrigem);
    const QStringList& CFOPsSugeridos() const { return sugeridos_; }
    // Whether Quantidade is a whole number of Multiplo (within 0.0001, so
    // 0.3 of 0.1 passes); a multiple not above 0 always passes.
    static bool QuantidadeMultipla(double Quantidade, double Multiplo);

private:
    TSQLConnection* conexao_;
    TModo modo_;
    QStringList cfopsDocumento_;
    QStringList sugeridos_;
};
