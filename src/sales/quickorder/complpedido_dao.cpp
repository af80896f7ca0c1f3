/*
 * Reads, writes, copies and deletes the rows of COMPLPEDIDO, found by branch, order type and order
 * number. ExisteComplemento, InsereComplemento and ExcluiComplemento go through consultas_, while
 * the other methods run a query of their own on the same connection. The authorisation methods fix
 * the type at '66', and CopiaComplementoVendido fills such a row from the sold order's '55' one.
 * Column names are repeated across the statements, so a new field has to be added to the insert,
 * the read and the copy alike.
 */
#include "sales/quickorder/complpedido_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "sales/quickorder/consultas_preparadas.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The order's key as the statements below name it.
db::ValoresSql chaveDoComplemento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // Values meet their placeholders by name, so a statement given this key must use :E, :T and
    // :P, in whatever order.
    return {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}};
}

}  // namespace

// The connection is held but not owned, and has to outlive the DAO.
TComplpedidoDao::TComplpedidoDao(TSQLConnection* Conexao)
    : conexao_(Conexao), consultas_(std::make_unique<TConsultasPreparadas>(Conexao))
{
}

// Defined here, where TConsultasPreparadas is complete: the header only declares it, and
// unique_ptr can't delete an incomplete type.
TComplpedidoDao::~TComplpedidoDao() = default;

bool TComplpedidoDao::ExisteComplemento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // The constant 1 is never null, so a null result means that no row matched.
    return !consultas_
                ->Valor(u"SELECT 1 FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                        chaveDoComplemento(CodEmpresa, TipoPedido, CodPedido))
                .isNull();
}

// Doesn't look for a row already under the key; to replace one, call ExcluiComplemento first.
void TComplpedidoDao::InsereComplemento(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const TComplementoPedido& Complemento)
{
    consultas_->Executar(u"INSERT INTO COMPLPEDIDO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NOME, ENDERECO, BAIRRO, ESTADO, "
                         "FONE, CODCIDADE, CGCCPF, INSCEST) VALUES (:E, :T, :P, :N, :EN, :B, :UF, :F, :C, :DOC, :IE)"_s,
                         {{u"E"_s, CodEmpresa},
                          {u"T"_s, TipoPedido},
                          {u"P"_s, CodPedido},
                          {u"N"_s, Complemento.Nome},
                          {u"EN"_s, Complemento.Endereco},
                          {u"B"_s, Complemento.Bairro},
                          {u"UF"_s, Complemento.Estado},
                          {u"F"_s, Complemento.Fone},
                          {u"C"_s, Complemento.CodCidade},
                          {u"DOC"_s, Complemento.CgcCpf},
                          {u"IE"_s, Complemento.InscEst}});
}

void TComplpedidoDao::ExcluiComplemento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    consultas_->Executar(u"DELETE FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                         chaveDoComplemento(CodEmpresa, TipoPedido, CodPedido));
}

std::optional<TComplementoPedido> TComplpedidoDao::RetornaComplemento(const QString& CodEmpresa,
                                                                      const QString& TipoPedido,
                                                                      const QString& CodPedido)
{
    TSQLQuery c(conexao_);
    db::Abrir(c, u"SELECT NOME, ENDERECO, BAIRRO, FONE, ESTADO, CODCIDADE, CGCCPF, INSCEST FROM COMPLPEDIDO "
                 "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                 chaveDoComplemento(CodEmpresa, TipoPedido, CodPedido));
    // nullopt tells a missing row apart from a row whose fields are all blank.
    if (c.IsEmpty())
        return std::nullopt;
    TComplementoPedido r;
    r.Nome = c.FieldByName(u"NOME"_s).AsString();
    r.Endereco = c.FieldByName(u"ENDERECO"_s).AsString();
    r.Bairro = c.FieldByName(u"BAIRRO"_s).AsString();
    r.Fone = c.FieldByName(u"FONE"_s).AsString();
    r.Estado = c.FieldByName(u"ESTADO"_s).AsString();
    r.CodCidade = c.FieldByName(u"CODCIDADE"_s).AsString();
    r.CgcCpf = c.FieldByName(u"CGCCPF"_s).AsString();
    r.InscEst = c.FieldByName(u"INSCEST"_s).AsString();
    return r;
}

// The order number comes before the type here, the reverse of the methods above. Both are QString,
// so swapped arguments still compile and search under the wrong key.
std::optional<QString> TComplpedidoDao::NomeComplemento(const QString& CodEmpresa, const QString& CodPedido,
                                                        const QString& TipoPedido)
{
    const QVariant nome = db::PrimeiroValor(
        conexao_, u"SELECT NOME FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND TIPOPEDIDO = :T"_s,
        chaveDoComplemento(CodEmpresa, TipoPedido, CodPedido));
    // Tests isValid rather than isNull, so a valid value that holds a null still goes on to
    // comoTexto.
    if (!nome.isValid())
        return std::nullopt;
    return db::comoTexto(nome);
}

bool TComplpedidoDao::ExisteComplementoAutorizacao(const QString& CodEmpresa, const QString& CodAutorizacao)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT 1 FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :P"_s,
                           {{u"E"_s, CodEmpresa}, {u"P"_s, CodAutorizacao}});
}

// Copies within the database in one statement: sold order 123 copied to authorisation 900 becomes
// a row of type '66' numbered 900 with the same buyer. The SELECT list must follow the column list
// position by position. An order without a '55' row selects nothing, so nothing is inserted and
// the caller gets no sign of it.
void TComplpedidoDao::CopiaComplementoVendido(const QString& CodEmpresa, const QString& CodPedido,
                                              const QString& CodAutorizacao)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"INSERT INTO COMPLPEDIDO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NOME, BAIRRO, ENDERECO, ESTADO, FONE, "
               "CODCIDADE, CGCCPF, INSCEST) SELECT CODEMPRESA, '66', :A, NOME, BAIRRO, ENDERECO, ESTADO, FONE, "
               "CODCIDADE, CGCCPF, INSCEST FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' "
               "AND CODPEDIDO = :P ROWS 1"_s;
    q.ParamByName(u"A"_s).SetAsString(CodAutorizacao);
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.ExecSQL();
}

// The type in the condition leaves a sold order's '55' row with the same number untouched.
void TComplpedidoDao::ExcluiComplementoAutorizacao(const QString& CodEmpresa, const QString& CodAutorizacao)
{
    TSQLQuery c(conexao_);
    c.SQL() << u"DELETE FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A"_s;
    c.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    c.ParamByName(u"A"_s).SetAsString(CodAutorizacao);
    c.ExecSQL();
}
