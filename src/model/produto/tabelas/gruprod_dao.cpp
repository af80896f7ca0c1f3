#include "model/produto/tabelas/gruprod_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/precos/precofilial_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/precos/markup_bo.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <vector>

TGruprodDao::TGruprodDao(TCustomConnection* Connection)
    : TDaoModelo(Connection, QStringLiteral("GRUPROD"), {QStringLiteral("CODGRUPO")})
{
}

std::unique_ptr<TGruprod> TGruprodDao::RetornaGruprod(const QString& CodGrupo)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODGRUPO = :CODGRUPO"), {{QStringLiteral("CODGRUPO"), CodGrupo}}));
}

std::unique_ptr<TGruprod> TGruprodDao::RetornaGruprodDoProduto(const QString& CodProd)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT GRUPROD.* FROM GRUPROD INNER JOIN PRODUTO "
                                           "ON PRODUTO.CODGRUPO = GRUPROD.CODGRUPO WHERE PRODUTO.CODPROD = :CODPROD"),
                            TCondicaoSQL({}, {{QStringLiteral("CODPROD"), CodProd}}));
    std::unique_ptr<TGruprod> grupo;
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        grupo.reset(l.Novo<TGruprod>());
        return false;
    });
    return grupo;
}

bool TGruprodDao::AplicarMarkupGrupo(const QString& CodGrupo, const QString& CodEmpresa)
{
    try {
        const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
        const bool porFilial = parafat && parafat->GetPrecoporfilial() == QLatin1String("S");
        const QString soma = QStringLiteral("COALESCE(P.MARKUPPRECO1, 0) + COALESCE(P.MARKUPPRECO2, 0) + "
                                            "COALESCE(P.MARKUPPRECO3, 0) + COALESCE(P.MARKUPPRECO4, 0)");
        TSQLQuery& q = Consulta(
            porFilial ? QStringLiteral("SELECT P.CODPROD, COMPPROD.PRECOCUSTO, %1 AS SOMAMARKUP FROM PRECOFILIAL P "
                                       "INNER JOIN PRODUTO ON PRODUTO.CODPROD = P.CODPROD "
                                       "INNER JOIN COMPPROD ON COMPPROD.CODPROD = P.CODPROD "
                                       "WHERE PRODUTO.CODGRUPO = :CODGRUPO AND P.CODEMPRESA = :CODEMPRESA "
                                       "AND COMPPROD.CODEMPRESA = :CODEMPRESA")
                            .arg(soma)
                      : QStringLiteral("SELECT P.CODPROD, COMPPROD.PRECOCUSTO, %1 AS SOMAMARKUP FROM PRODUTO P "
                                       "INNER JOIN COMPPROD ON COMPPROD.CODPROD = P.CODPROD "
                                       "WHERE P.CODGRUPO = :CODGRUPO AND COMPPROD.CODEMPRESA = :CODEMPRESA")
                            .arg(soma),
            TCondicaoSQL({}, {{QStringLiteral("CODGRUPO"), CodGrupo}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
        struct Linha {
            QString codprod;
            double custo;
        };
        std::vector<Linha> semMarkup;
        bool algumaLinha = false;
        q.Open();
        for (; !q.Eof(); q.Next()) {
            algumaLinha = true;
            if (q.FieldByName(QStringLiteral("SOMAMARKUP")).AsFloat() == 0)
                semMarkup.push_back({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                                     q.FieldByName(QStringLiteral("PRECOCUSTO")).AsFloat()});
        }
        q.Close();
        if (!algumaLinha)
            return false;
        const auto grupo = RetornaGruprod(CodGrupo);
        if (!grupo)
            return false;
        bool alterou = false;
        // The branch's costs price the branch's rows only.
        TMarkupBO* markup = TMarkupBO::getInstancia();
        TPrecofilialDaoImpl precosFilial(Conexao());
        Conexao()->ExecutarEmTransacao([&] {
            for (const Linha& l : semMarkup) {
                const double precos[4] = {markup->CalculaPrecoVenda(grupo->GetMarkuppreco1(), l.custo),
                                          markup->CalculaPrecoVenda(grupo->GetMarkuppreco2(), l.custo),
                                          markup->CalculaPrecoVenda(grupo->GetMarkuppreco3(), l.custo),
                                          markup->CalculaPrecoVenda(grupo->GetMarkuppreco4(), l.custo)};
                alterou = (porFilial ? precosFilial.AtualizaPrecos(l.codprod, CodEmpresa, precos)
                                     : TProdutoDaoImpl::AtualizaPrecos(Conexao(), l.codprod, precos)) > 0;
            }
        });
        return alterou;
    } catch (const std::exception& e) {
        produto::FalharComClasse({}, e);
    }
}

namespace {
TCondicaoSQL condicaoGrupo(const QString& CodGrupo)
{
    return TCondicaoSQL(QStringLiteral("CODGRUPO = :CODGRUPO"), {{QStringLiteral("CODGRUPO"), CodGrupo}});
}
}  // namespace

void TGruprodDao::Inserir(const TGruprod& Grupo)
{
    InserirModelo(const_cast<TGruprod*>(&Grupo));
}

void TGruprodDao::Alterar(const TGruprod& Grupo)
{
    AtualizarModelo(&Grupo);
}

void TGruprodDao::Excluir(const QString& CodGrupo)
{
    TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM GRUPROD WHERE CODGRUPO = :CODGRUPO"), condicaoGrupo(CodGrupo));
    q.ExecSQL();
}

std::vector<std::unique_ptr<TGruprod>> TGruprodDao::Lista(bool PorDescricao)
{
    std::vector<std::unique_ptr<TGruprod>> r;
    Selecionar({}, PorDescricao ? QStringLiteral("DESCRICAO, CODGRUPO") : QStringLiteral("CODGRUPO"),
               [&](const db::TLeitorModelo& l) {
                   r.emplace_back(l.Novo<TGruprod>());
                   return true;
               });
    return r;
}

QStringList TGruprodDao::Codigos()
{
    QStringList r;
    for (const QStringList& l :
         cadastroTabela::Chaves(Conexao(), Tabela(), {QStringLiteral("CODGRUPO")}, QStringLiteral("CODGRUPO")))
        r << l.first();
    return r;
}

bool TGruprodDao::TemProdutos(const QString& CodGrupo)
{
    return cadastroTabela::Existe(Conexao(), QStringLiteral("PRODUTO"), condicaoGrupo(CodGrupo));
}

bool TGruprodDao::TemSubgrupos(const QString& CodGrupo)
{
    return cadastroTabela::Existe(Conexao(), QStringLiteral("SUBGRUP"), condicaoGrupo(CodGrupo));
}

int TGruprodDao::ProdutosNoCatalogo(const QString& CodGrupo)
{
    TCondicaoSQL onde = condicaoGrupo(CodGrupo);
    onde.Texto += QStringLiteral(" AND INTEGRACATALOGODIGITAL = 1");
    return cadastroTabela::Contar(Conexao(), QStringLiteral("PRODUTO"), onde);
}

QByteArray TGruprodDao::RetornaImagemGrupo(const QString& CodGrupo)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT * FROM GRUPRODIMG WHERE CODGRUPO = :pCodGrupo"),
                            TCondicaoSQL({}, {{QStringLiteral("pCodGrupo"), CodGrupo}}));
    q.Open();
    const QByteArray foto = q.IsEmpty() ? QByteArray() : q.FieldByName(QStringLiteral("FOTO")).AsBytes();
    q.Close();
    return foto;
}

void TGruprodDao::GravaImagemGrupo(const QString& CodGrupo, const QByteArray& Foto)
{
    Conexao()->ExecutarEmTransacao([&] {
        TSQLQuery& d = Consulta(QStringLiteral("DELETE FROM GRUPRODIMG WHERE CODGRUPO = :pCodGrupo"),
                                TCondicaoSQL({}, {{QStringLiteral("pCodGrupo"), CodGrupo}}));
        d.ExecSQL();
        if (Foto.isEmpty())
            return;
        TSQLQuery& i = Consulta(QStringLiteral("INSERT INTO GRUPRODIMG (CODGRUPO, FOTO) VALUES (:pCodGrupo, :pFoto)"));
        i.ParamByName(QStringLiteral("pCodGrupo")).SetAsString(CodGrupo);
        i.ParamByName(QStringLiteral("pFoto")).SetAsBlob(Foto);
        i.ExecSQL();
    });
}

TCadfabrDao::TCadfabrDao(TCustomConnection* Connection)
    : TDaoModelo(Connection, QStringLiteral("CADFABR"), {QStringLiteral("CODFABRIC")})
{
}

std::unique_ptr<TCadfabr> TCadfabrDao::RetornaCadfabr(const QString& CodFabric)
{
    return Primeiro(
        TCondicaoSQL(QStringLiteral("CODFABRIC = :CODFABRIC"), {{QStringLiteral("CODFABRIC"), CodFabric}}));
}

QString TCadfabrDao::RetornaDescricao(const QString& CodFabric)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :PCODFABRIC");
    q.ParamByName(QStringLiteral("PCODFABRIC")).SetAsString(CodFabric);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

namespace {
TCondicaoSQL condicaoFabricante(const QString& CodFabric)
{
    return TCondicaoSQL(QStringLiteral("CODFABRIC = :CODFABRIC"), {{QStringLiteral("CODFABRIC"), CodFabric}});
}
}  // namespace

std::vector<std::unique_ptr<TCadfabr>> TCadfabrDao::Lista(bool PorDescricao)
{
    std::vector<std::unique_ptr<TCadfabr>> r;
    Selecionar({}, PorDescricao ? QStringLiteral("DESCRICAO, CODFABRIC") : QStringLiteral("CODFABRIC"),
               [&](const db::TLeitorModelo& l) {
                   r.emplace_back(l.Novo<TCadfabr>());
                   return true;
               });
    return r;
}

std::unique_ptr<TCadfabr> TCadfabrDao::PorCnpj(const QString& Cnpj)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CGCCPF = :CGCCPF"), {{QStringLiteral("CGCCPF"), Cnpj}}),
                    QStringLiteral("CODFABRIC"));
}

QString TCadfabrDao::MaiorCodigo(bool Travar)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODFABRIC FROM CADFABR WHERE CODFABRIC IS NOT NULL "
                                           "ORDER BY CODFABRIC DESC"));
    q.Open();
    const QString maior = q.Eof() ? QString() : q.Fields(0).AsString();
    q.Close();
    if (Travar && !maior.isEmpty())
        PrimeiroTravado(condicaoFabricante(maior));
    return maior.trimmed();
}

void TCadfabrDao::Inserir(const TCadfabr& Fabricante)
{
    InserirModelo(const_cast<TCadfabr*>(&Fabricante));
}

void TCadfabrDao::Alterar(const TCadfabr& Fabricante)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("UPDATE CADFABR SET DESCRICAO = :DESCRICAO, CGCCPF = :CGCCPF WHERE CODFABRIC = :CODFABRIC"),
        TCondicaoSQL({}, {{QStringLiteral("DESCRICAO"), Fabricante.GetDescricao()},
                          {QStringLiteral("CGCCPF"), Fabricante.GetCgccpf()},
                          {QStringLiteral("CODFABRIC"), Fabricante.GetCodfabric()}}));
    q.ExecSQL();
}

void TCadfabrDao::Excluir(const QString& CodFabric)
{
    TSQLQuery& q =
        Consulta(QStringLiteral("DELETE FROM CADFABR WHERE CODFABRIC = :CODFABRIC"), condicaoFabricante(CodFabric));
    q.ExecSQL();
}
