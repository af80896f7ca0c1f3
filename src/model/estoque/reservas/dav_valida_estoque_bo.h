#pragma once

#include <QString>
#include <memory>

class TCustomConnection;
class TItem;
class TParamdav;

// How strictly a DAV's stock is checked and reserved: whether stock is
// validated at all and in which mode, whether a product's group is exempt,
// whether reservations are made, and whether an item's chosen stock is still
// free. Every question reads the DAV parameters of the last object created
// (shared by all of them: the last screen or business object that created
// one decides), the fiscal-printer mode of the logged branch (PARAMECF) and
// whether the parameters' branch uses DAVs (PARADIVEMP "UTILIZADAV").
//
// These answers guide the screens and the stock business object; the
// reservation that takes the stock decides again under its own lock.
class TDavValidaEstoqueBO {
public:
    explicit TDavValidaEstoqueBO(std::shared_ptr<const TParamdav> Paramdav);

    // A new object on the parameters given, which every later question reads;
    // the previous object is dropped (it lives on while a caller holds it).
    static std::shared_ptr<TDavValidaEstoqueBO> getInstancia(std::shared_ptr<const TParamdav> Paramdav);

    // Whether the product's stock is validated under the group rule: false
    // when the parameters set no group rule; else true unless its group and
    // subgroup ("ZZZ" for a product without subgroup) are listed in
    // GRUPOSNAOVALIDAEST. A failure is raised as "Não foi possível verificar
    // se o grupo/subgrupo valida estoque.\r" + the cause.
    static bool GrupoValidaEstoque(const QString& CodProd, TCustomConnection* Conexao);

    // PAF-ECF in use, or ValidarEstoque 0; false when anything fails.
    static bool NaoValidaEstoque();
    // PAF-ECF not in use, the branch uses DAVs and ValidarEstoque is 1, 2 or
    // 3; false when anything fails.
    static bool ValidaEstoqueModo1();
    static bool ValidaEstoqueModo2();
    static bool ValidaEstoqueModo3();
    // The same two conditions and Efetuarreserva 0, or 2.
    static bool ReservaModo0();
    static bool ReservaModo2();

    // Whether the stock the item chose is free now, as the database holds
    // it: a plain or grade product, when its quantity is not above the
    // available stock of the grade row (COMPPROD) of the sale's branch (the
    // logged branch without a sale); a lot product, when every chosen lot
    // still has free at least what the item takes from it (lots named twice
    // count once, with both quantities); a serial product, when every chosen
    // serial is still in stock (its current row an entry). An item without a
    // product, grade row, lot or serial answers false. Any failure is raised
    // as "Erro ao validar estoque disponível.".
    static bool EstoqueDisponivelItem(const TItem& Item, TCustomConnection* Conexao = nullptr);

private:
    std::shared_ptr<const TParamdav> paramdav_;
};
