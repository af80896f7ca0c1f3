#include "refdata/filiais/filiais_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados_dao.h"

#include <QHash>

// The cities and states of the branches of one read, each code looked up
// once; nullptr for a code the table does not have.
class TFiliaisDao::Referencias {
public:
    explicit Referencias(TCustomConnection* Conexao) : cidades_(Conexao), estados_(Conexao) {}

    std::unique_ptr<TCidades> Cidade(const QString& Codigo)
    {
        return copia(cidadePorCodigo_, Codigo, [&] { return cidades_.Busca(Codigo); });
    }
    std::unique_ptr<TEstados> Estado(const QString& Codigo)
    {
        return copia(estadoPorCodigo_, Codigo, [&] { return estados_.Busca(Codigo); });
    }

private:
    template <class M, class F>
    static std::unique_ptr<M> copia(QHash<QString, std::shared_ptr<const M>>& Lidos, const QString& Codigo, F&& Ler)
    {
        auto it = Lidos.constFind(Codigo);
        if (it == Lidos.cend())
            it = Lidos.insert(Codigo, std::shared_ptr<const M>(Ler()));
        return *it ? std::make_unique<M>(**it) : nullptr;
    }

    TCidadesDao cidades_;
    TEstadosDao estados_;
    QHash<QString, std::shared_ptr<const TCidades>> cidadePorCodigo_;
    QHash<QString, std::shared_ptr<const TEstados>> estadoPorCodigo_;
};

namespace {

// Opens one of the DAO's own queries and gives the first column of its
// first row (invalid when there is none); the query is closed again.
QVariant primeiroValorDaFilial(TSQLQuery& Query)
{
    Query.Open();
    const QVariant v = Query.IsEmpty() ? QVariant() : Query.Fields(0).AsVariant();
    Query.Close();
    return v;
}

}  // namespace

TFiliaisDao::TFiliaisDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FILIAIS"), {QStringLiteral("CODEMPRESA")})
{
}

TFiliaisDao::~TFiliaisDao() = default;

std::unique_ptr<TFiliais> TFiliaisDao::mapear(const db::TLeitorModelo& Leitor, Referencias& Ref)
{
    std::unique_ptr<TFiliais> filial(Leitor.Novo<TFiliais>());
    filial->SetCidade(Ref.Cidade(filial->GetCodcidade()));
    filial->SetUF(Ref.Estado(filial->GetEstado()));
    return filial;
}

std::unique_ptr<TFiliais> TFiliaisDao::Busca(const QString& CodEmpresa)
{
    Referencias ref(Conexao());
    std::unique_ptr<TFiliais> filial;
    Selecionar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), CodEmpresa}}),
               {}, [&](const db::TLeitorModelo& l) {
                   filial = mapear(l, ref);
                   return false;
               });
    return filial;
}

std::unique_ptr<TColFiliais> TFiliaisDao::Lista(const TCondicaoSQL& Filtro, const QString& Ordem)
{
    Referencias ref(Conexao());
    auto lista = std::make_unique<TColFiliais>();
    Selecionar(Filtro, Ordem.trimmed().isEmpty() ? QStringLiteral("FILIAIS.CODEMPRESA") : Ordem,
               [&](const db::TLeitorModelo& l) {
                   lista->Adiciona(mapear(l, ref));
                   return true;
               });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TFiliais> TFiliaisDao::MapeiaFilial(TSQLQuery& Query)
{
    if (Query.IsEmpty())
        return nullptr;
    Referencias ref(Conexao());
    return mapear(db::TLeitorModelo(Mapeamento(), Query), ref);
}

QString TFiliaisDao::coluna(const QString& Coluna, const QString& CodEmpresa)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FILIAIS.%1 FROM FILIAIS WHERE FILIAIS.CODEMPRESA = :CODEMPRESA").arg(Coluna),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    return db::comoTexto(primeiroValorDaFilial(q));
}

void TFiliaisDao::RetornaCnpj(const QString& CodEmpresa, QString& Cnpj)
{
    Cnpj.clear();
    Cnpj = coluna(QStringLiteral("CGC"), CodEmpresa);
}

void TFiliaisDao::RetornaEstado(const QString& CodEmpresa, QString& Estado)
{
    Estado.clear();
    Estado = coluna(QStringLiteral("ESTADO"), CodEmpresa);
}

QString TFiliaisDao::RetornaRegimeTributario(const QString& CodEmpresa)
{
    return coluna(QStringLiteral("REGIMETRIBUTARIO"), CodEmpresa);
}

QString TFiliaisDao::RetornaSerieServico(const QString& CodEmpresa)
{
    return coluna(QStringLiteral("SERIEFILIAISSERVICO"), CodEmpresa).trimmed();
}

QVariant TFiliaisDao::MenorCodigo()
{
    return primeiroValorDaFilial(Consulta(QStringLiteral("SELECT MIN(CODEMPRESA) FROM FILIAIS")));
}

QVariant TFiliaisDao::MaiorCodigo()
{
    return primeiroValorDaFilial(Consulta(QStringLiteral("SELECT MAX(CODEMPRESA) FROM FILIAIS")));
}

QVariant TFiliaisDao::EstadoDaFilial(const QString& CodEmpresa)
{
    return primeiroValorDaFilial(Consulta(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :E"),
                                  TCondicaoSQL({}, {{QStringLiteral("E"), CodEmpresa}})));
}

QVariant TFiliaisDao::EmpresaMvGeral(const QString& CodEmpresa)
{
    return primeiroValorDaFilial(Consulta(QStringLiteral("SELECT CODEMPRESAMVGERAL FROM FILIAIS WHERE CODEMPRESA = :E"),
                                  TCondicaoSQL({}, {{QStringLiteral("E"), CodEmpresa}})));
}

std::optional<int> TFiliaisDao::GeraRetencaoISS(const QString& CodEmpresa)
{
    const QVariant v =
        db::PrimeiroValor(Conexao(), QStringLiteral("SELECT GERARETENCAOISS FROM FILIAIS WHERE CODEMPRESA = :E"),
                          {{QStringLiteral("E"), CodEmpresa}});
    if (!v.isValid())
        return std::nullopt;
    return static_cast<int>(db::comoInteiro(v));
}

QList<QPair<QString, QString>> TFiliaisDao::CodigosENomes()
{
    QList<QPair<QString, QString>> filiais;
    for (const QVariantHash& l :
         db::TodasLinhas(Conexao(), QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA")))
        filiais.append({db::comoTexto(l.value(QStringLiteral("CODEMPRESA"))),
                        db::comoTexto(l.value(QStringLiteral("NOMEEMPRESA")))});
    return filiais;
}

int TFiliaisDao::ContaFilial(const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

QList<QVariantHash> TFiliaisDao::ListaComEstadoPorNome()
{
    return db::TodasLinhas(Conexao(),
                           QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA, ESTADO FROM FILIAIS ORDER BY NOMEEMPRESA"));
}

QVariantHash TFiliaisDao::LinhaDoCodigo(const QString& CodEmpresa)
{
    return db::PrimeiraLinha(Conexao(), QStringLiteral("SELECT CODEMPRESA FROM FILIAIS WHERE CODEMPRESA = :E"),
                             {{QStringLiteral("E"), CodEmpresa}});
}

QStringList TFiliaisDao::RetornaCampos(const QString& CodEmpresa, const QStringList& Colunas)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT %1 FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA")
                                .arg(Colunas.join(QStringLiteral(", "))));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    QStringList valores;
    for (const QString& c : Colunas)
        valores << (q.Eof() ? QString() : q.FieldByName(c).AsString());
    q.Close();
    return valores;
}

QStringList TFiliaisDao::RetornaIndicadoresISS(const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT INDEXIGIBILIDADEISS, INDINCENTIVOFISCAL FROM FILIAIS WHERE CODEMPRESA = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(CodEmpresa);
    q.Open();
    QStringList indicadores;
    if (!q.IsEmpty())
        for (int i = 0; i < 2; ++i)
            indicadores << (q.Fields(i).IsNull() ? QString() : q.Fields(i).AsString().trimmed());
    q.Close();
    return indicadores;
}

QMap<QString, QString> TFiliaisDao::RetornaDadosDanfe(const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT RAZAOSOCIAL, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CODCIDADE, ESTADO, TELEFONE, CEP, "
                              "CGC, INSCEST, REGIMETRIBUTARIO FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    QMap<QString, QString> r;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            r[q.Fields(i).FieldName()] = q.Fields(i).AsString();
    q.Close();
    return r;
}

QString TFiliaisDao::RetornaInscricaoMunicipal(const QString& CodEmpresa)
{
    return db::comoTexto(
        db::PrimeiroValor(Conexao(), QStringLiteral("SELECT INSCMUNICIPAL FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"),
                          {{QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}


QStringList TFiliaisDao::CodigosAtivos()
{
    QStringList filiais;
    for (const QVariant& v : db::ValoresColuna(
             Conexao(), QStringLiteral("Select CodEmpresa From Filiais where FilialAtiva = 'S' order by CodEmpresa")))
        filiais << db::comoTexto(v);
    return filiais;
}

bool TFiliaisDao::UtilizaCheckout(const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COALESCE(FILIAIS.UTILIZAMOVANTACHECKOUT,0) AS UTILIZAMOVANTACHECKOUT   FROM FILIAIS")
            << QStringLiteral("WHERE FILIAIS.CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("UTILIZAMOVANTACHECKOUT")).AsInteger() == 1;
}

void TFiliaisDao::CnpjRazaoSocial(const QString& CodEmpresa, QString& Cnpj, QString& RazaoSocial)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select CGC, RazaoSocial From Filiais")
            << QStringLiteral(" Where CodEmpresa = :PCodEmpresa    ");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    if (!q.IsEmpty()) {
        Cnpj = q.FieldByName(QStringLiteral("CGC")).AsString();
        RazaoSocial = q.FieldByName(QStringLiteral("RAZAOSOCIAL")).AsString();
    }
    q.Close();
}
