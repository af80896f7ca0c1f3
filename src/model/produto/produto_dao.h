#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/produto.h"

#include <QString>
#include <memory>

class TClasfiscDao;
class TPrecofilialDaoImpl;
class TPrecosespeciaisDao;
class TProdunidDao;
class TProdutodetalheDao;
class TSQLConnection;

// The product register's DAO on the connection given (not owned): the
// lookup of one product from whatever a user or a stored row supplies.
//
// RetornaProduto tries, in order, stopping at the first statement that
// finds a row: the branch's search order (or the code alone), the
// installation's three search keys, a grade's barcode (or product code and
// grade code), a unit's barcode, an old reference. Codes are tied to the
// logged branch as PARACAD.CODEMPRESAPROD says. An unregistered code that
// begins with "P" or "S" yields a generic product unless SemProdutoGenerico.
// The caller owns the product and what hangs on it. Database errors, and a
// session without a logged branch, reach the caller unchanged; an
// unregistered code is no error.
//
// The search's column names come from the branch's settings and are checked
// against the table; every value is bound.
class TProdutoDaoImpl : public db::TDaoModelo<TProduto> {
public:
    explicit TProdutoDaoImpl(TSQLConnection* Connection);
    ~TProdutoDaoImpl() override;

    std::unique_ptr<TProduto> RetornaProduto(const QString& Codigo, const QString& Codempresa = {},
                                             bool CarregaDetalhe = false, bool SomenteCodigo = false,
                                             bool Resumido = false, bool SemBuscaPorCodigo = false,
                                             bool SemProdutoGenerico = false);

private:
    struct Busca;

    // The statements of the lookup; the searched value is :CODPROD, the
    // branch's code prefix :FILIALPROD.
    QString SqlPorCodigo(const Busca& b, bool Resumido);
    QString SqlPorCampo(const Busca& b, const QString& Campo, bool Resumido);
    QString SqlPorCodigoBarrasGrade();
    // Of the branch :CodEmpr only when DaFilial.
    QString SqlPorCodigoBarrasUnidade(bool DaFilial);
    // The PRODUTO column of search key 1, 2 or 3; empty for another index or
    // caption.
    QString CampoPesquisaParapesq(int Indice);

    // Opens the statement; the product of its first row, or nullptr.
    std::unique_ptr<TProduto> tentar(const Busca& b, const QString& Sql, const QString& Valor, bool Resumido,
                                     const QString& CodEmpr = {});
    // A step that searches one PRODUTO column (search order, search keys).
    std::unique_ptr<TProduto> tentarCampo(const Busca& b, const QString& Campo, bool ComoCodigo);
    QString filtroDaFilial(const Busca& b) const;
    QString colunasCompletas();
    void anexar(TProduto& Produto, const Busca& b);

    TSQLConnection* connection_;
    std::unique_ptr<TPrecofilialDaoImpl> precofilialDao_;
    std::unique_ptr<TProdutodetalheDao> detalheDao_;
    std::unique_ptr<TProdunidDao> produnidDao_;
    std::unique_ptr<TPrecosespeciaisDao> precosEspeciaisDao_;
    std::unique_ptr<TClasfiscDao> clasfiscDao_;
};
