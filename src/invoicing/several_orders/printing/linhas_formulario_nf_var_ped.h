#pragma once

#include <QString>

class TSQLConnection;

// How the lines of a several-orders invoice fill a pre-printed form: the
// texts an item prints under it (serial numbers, lots, exchanges, a long
// description) broken into lines of 140 characters, and whether the item
// still fits on the form. Each fit test adds the lines it counts to the
// form's line counter L and answers whether L stayed within the Q lines of
// the form. A piece too long for any line is cut so that every break ends.
class TLinhasFormularioNfVarPed {
public:
    static constexpr int Largura = 140;

    // Serial numbers (or lots): pieces end at a comma; continuation lines
    // begin with 14 blanks. Texto takes its broken form.
    static bool FCabeSeriesLotes(QString& Texto, int Q, int& L);
    // Exchanges: pieces end at a blank, a comma or a semicolon;
    // continuation lines begin with 15 blanks.
    static bool FCabePermutas(QString& Texto, int Q, int& L);
    // A description longer than the free-description width takes
    // ceil(length / width) lines, the item's own line among them; Excesso
    // takes that number. Width 0 never breaks.
    static bool FCabeDescricao(const QString& Descricao, int LarguraDescricao, int Q, int& L, int& Excesso);

    // The serial numbers of the order item, " / " between them (only with
    // serial control on in the billing parameters).
    static QString FSeriesDoProduto(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                    const QString& CodPedido, const QString& CodProd);
    // The used goods taken in exchange for the order item, with their
    // serial and value.
    static QString FPermutasDoProduto(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido, const QString& CodProd);
};
