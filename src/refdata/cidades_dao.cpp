#include "refdata/cidades_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <typeinfo>

namespace {

void mapeiaTextosCidade(TSQLQuery& q, TCidades& c)
{
    c.SetCodcidade(q.FieldByName(QStringLiteral("CODCIDADE")).AsString());
    c.SetCidade(q.FieldByName(QStringLiteral("CIDADE")).AsString());
    c.SetEstado(q.FieldByName(QStringLiteral("ESTADO")).AsString());
    c.SetCodmunicipio(q.FieldByName(QStringLiteral("CODMUNICIPIO")).AsString());
    c.SetCodsiafi(q.FieldByName(QStringLiteral("CODSIAFI")).AsString());
}

std::unique_ptr<TCidades> mapeiaCidade(TSQLQuery& q)
{
    auto c = std::make_unique<TCidades>();
    mapeiaTextosCidade(q, *c);
    c->AliqIRRF = q.FieldByName(QStringLiteral("AliqIRRF")).AsFloat();
    c->AliqIRRFProd = q.FieldByName(QStringLiteral("AliqIRRFProd")).AsFloat();
    return c;
}

std::unique_ptr<TColCidades> mapeiaCidades(TSQLQuery& q)
{
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColCidades>();
    for (q.First(); !q.Eof(); q.Next())
        lista->Adiciona(mapeiaCidade(q));
    return lista;
}

QString nomeClasseCidades(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QString::fromLatin1(m->ClassName());
    return QString::fromLatin1(typeid(e).name());
}

}  // namespace

std::unique_ptr<TCidades> TCidadesDao::Busca(const QString& Codcidade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Cidades") << QStringLiteral("Where CODCIDADE = :CODCIDADE");
    q.ParamByName(QStringLiteral("CODCIDADE")).SetAsString(Codcidade);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto c = std::make_unique<TCidades>();
    mapeiaTextosCidade(q, *c);
    if (TField* f = q.FindField(QStringLiteral("AliqIRRF")))
        c->AliqIRRF = f->AsFloat();
    if (TField* f = q.FindField(QStringLiteral("AliqIRRFProd")))
        c->AliqIRRFProd = f->AsFloat();
    return c;
}

std::unique_ptr<TColCidades> TCidadesDao::ListaPorEstado(const QString& Estado, bool SomenteComCodMunicipio)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Cidades") << QStringLiteral("Where ESTADO = :ESTADO");
    if (SomenteComCodMunicipio)
        q.SQL() << QStringLiteral("AND COALESCE(CODMUNICIPIO, '') <> ''");
    q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    q.Open();
    return mapeiaCidades(q);
}

std::unique_ptr<TColCidades> TCidadesDao::ListaTodas()
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("Select * From Cidades Order By 3,2,1");
        q.Open();
        return mapeiaCidades(q);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + nomeClasseCidades(e));
    }
}
