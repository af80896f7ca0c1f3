#pragma once

#include <QString>
#include <memory>

class TGravaLog;
class TGravaLogDao;
class TItem;
class TSQLConnection;
class TVenda;

// The fiscal-device DAV log of a sale: its header record (D2), one record
// per item (D3) and one per change of an item (D4), each with its mirror
// row (see TGravaLogDao), filled from the sale being saved, and the
// renumbering of the items and their D3 records after an item was
// cancelled.
//
// Writes run in whatever transaction the connection (not owned) holds: the
// DAV's save runs them in its own and rolls everything back when one fails.
// "Now" is the program's clock.
class TRegistrosDavBO {
public:
    // The kinds of change of GravaRegistroD4.
    enum : int { Inclusao = 1, Alteracao = 2, Exclusao = 4 };

    explicit TRegistrosDavBO(TSQLConnection* Conexao);
    ~TRegistrosDavBO();
    TRegistrosDavBO(const TRegistrosDavBO&) = delete;
    TRegistrosDavBO& operator=(const TRegistrosDavBO&) = delete;

    // The sale's D2 record, updated when the DAV has one, else inserted.
    // Raises "Erro ao gravar registro D2.\r", the cause and its class,
    // keeping the class.
    void GravaRegistroD2(const TVenda& Venda);
    // The item's D3 record: inserted when the DAV has none under the item's
    // Sequencial, deleted when it has one and the item is cancelled, else
    // updated. Raises "Erro ao gravar registro D3.\r" and the cause.
    void GravaRegistroD3(const TItem& Item);
    // One D4 record of the item: Tipo Inclusao takes the item's quantity and
    // values, the other kinds those of the item's previous D3 record (0
    // without one). Raises "Erro ao gravar registro D4.\r" and the cause.
    void GravaRegistroD4(const TItem& Item, int Tipo, const TGravaLog* Anterior);
    // The first D3 record of the product in the DAV, or nullptr: what the
    // item's record held before the item is written again.
    std::unique_ptr<TGravaLog> RetornaRegistroD3(const QString& Codempresa, const QString& Numdav,
                                                 const QString& Codprod);
    // After an item was cancelled: the order's PEDIDOI rows numbered again;
    // the sale's cancelled items get Sequencial -1 and the others 1, 2, ...
    // in list order, and, unless the sale is a billed DAV, the DAV's D3
    // records are written again under those numbers. An order without rows
    // only numbers the sale's items. Raises "Houve um problema ao ajustar o
    // sequencial dos itens do DAV.\r", the cause and its class.
    bool AjustaSequencialItens(TVenda& Venda);

    // The D3 record of an item, the product's reference cut to the
    // record's 14 characters. Renumerando fills it as the renumbering writes
    // it: discount and surcharge per unit, and the item's own net total.
    TGravaLog PreencheRegistroD3(const TItem& Item, bool Renumerando);

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TGravaLogDao> dao_;
};
