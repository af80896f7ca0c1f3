#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"

#include "core/db/sql_query.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"

TVendedorDaoImpl::TVendedorDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("VENDEND"), {QStringLiteral("CODVENDEDOR")})
{
}

TVendedorDaoImpl::~TVendedorDaoImpl() = default;

std::unique_ptr<TVendedor> TVendedorDaoImpl::RetornaVendedor(const QString& Codigo, bool PorCodigoBarras)
{
    const QString coluna = PorCodigoBarras ? QStringLiteral("CODBARRASVEND") : QStringLiteral("CODVENDEDOR");
    std::unique_ptr<TVendedor> vendedor = ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        return Primeiro(TCondicaoSQL(coluna + QStringLiteral(" = :CODIGO"), {{QStringLiteral("CODIGO"), Codigo}}));
    });
    if (vendedor)
        CarregaFilial(*vendedor);
    return vendedor;
}

std::unique_ptr<TColVendedor> TVendedorDaoImpl::RetornaVendedores(const TCondicaoSQL& Where)
{
    auto lista = std::make_unique<TColVendedor>();
    if (ComoGenerico(db::OperacaoTabela::RetornarLista, [&] { return Acrescentar(*lista, Where); }) == 0)
        return nullptr;
    for (TVendedor* v : lista->Itens())
        CarregaFilial(*v);
    return lista;
}

void TVendedorDaoImpl::CarregaFilial(TVendedor& Vendedor)
{
    if (!filiais_)
        filiais_ = std::make_unique<TFiliaisDao>(Conexao());
    Vendedor.SetFilial(filiais_->Busca(Vendedor.GetCodEmpresa()));
}

QVariant TVendedorDaoImpl::NomeVendedor(const QString& Codvendedor)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT NOME FROM VENDEND WHERE CODVENDEDOR = :C"));
    q.ParamByName(QStringLiteral("C")).SetAsString(Codvendedor);
    return db::PrimeiroValor(q);
}

QList<QPair<QString, QString>> TVendedorDaoImpl::ListaPorCodigo()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY CODVENDEDOR");
    q.Open();
    QList<QPair<QString, QString>> lista;
    for (q.First(); !q.Eof(); q.Next())
        lista.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return lista;
}

QList<QPair<QString, QString>> TVendedorDaoImpl::ListaPorNome()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY NOME");
    q.Open();
    QList<QPair<QString, QString>> vendedores;
    for (; !q.Eof(); q.Next())
        vendedores << qMakePair(q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString(),
                                q.FieldByName(QStringLiteral("NOME")).AsString());
    return vendedores;
}


QList<QPair<QString, QString>> TVendedorDaoImpl::VendedoresAtivos()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME FROM VENDEND WHERE ATIVO = 'S' AND "
                              "TIPOVENDEDOR = 'V' ORDER BY NOME");
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString(),
                  q.FieldByName(QStringLiteral("NOME")).AsString()});
    return r;
}

// Used by the entry form's header (TCabecalhoDigEmNf and its parts).
QList<QPair<QString, QString>> TVendedorDaoImpl::AtivosPorNome()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND WHERE ATIVO = 'S' ORDER BY NOME");
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

// The invoice entry form's returns (entryform/specialdocs).

std::optional<double> TVendedorDaoImpl::ComissaoDoVendedor(const QString& CodVendedor)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR");
    q.ParamByName(QStringLiteral("PCODVENDEDOR")).SetAsString(CodVendedor);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const double comissao = q.FieldByName(QStringLiteral("COMISSAO")).AsFloat();
    q.Close();
    return comissao;
}

// --- the entry form's imports (importacao_*_dig_em_nf) ---------------------

QVariant TVendedorDaoImpl::ComissaoVendedor(const QString& Codvendedor)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :V"),
                             {{QStringLiteral("V"), Codvendedor}});
}

// --- seller types ------------------------------------------------------------

int TVendedorDaoImpl::DesativaPrepostos(const QString& CodVendedorResponsavel)
{
    // CODVENDEDORRESPONSAVEL is a number whose default 0 means none: a code
    // that is not a positive number has no agents.
    bool ok = false;
    const int responsavel = CodVendedorResponsavel.trimmed().toInt(&ok);
    if (!ok || responsavel <= 0)
        return 0;
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE VENDEND SET ATIVO = 'N' WHERE CODVENDEDORRESPONSAVEL = :PRESPONSAVEL"),
                           {{QStringLiteral("PRESPONSAVEL"), responsavel}});
}
