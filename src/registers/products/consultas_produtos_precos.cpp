#include "registers/products/consultas_produtos_precos.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

TPrecosGravadosProduto TConsultasProdutosPrecos::PrecosGravados(const QString& CodProd)
{
    TPrecosGravadosProduto r;
    const db::TLinhaLida p(db::PrimeiraLinha(
        conexao_, u"SELECT PRECO, PRECO2, PRECO3, PRECO4, PRINCIPALFORNEC FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
        {{u"CODPROD"_s, CodProd}}));
    if (p.Vazia())
        return r;
    r.Existe = true;
    r.Precos[0] = p.Real("PRECO");
    r.Precos[1] = p.Real("PRECO2");
    r.Precos[2] = p.Real("PRECO3");
    r.Precos[3] = p.Real("PRECO4");
    r.PrincipalFornec = p.Texto("PRINCIPALFORNEC");
    const QList<QVariantHash> custos = db::TodasLinhas(
        conexao_,
        u"SELECT CODEMPRESA, MAX(PRECOCUSTO) AS PRECOCUSTO FROM COMPPROD WHERE CODPROD = :CODPROD "
        u"GROUP BY CODEMPRESA ORDER BY CODEMPRESA"_s,
        {{u"CODPROD"_s, CodProd}});
    for (const QVariantHash& l : custos)
        r.Custos << TCustoGravadoFilial{db::TextoDaLinha(l, u"CODEMPRESA"_s), db::RealDaLinha(l, u"PRECOCUSTO"_s)};
    return r;
}

QStringList TConsultasProdutosPrecos::GradesGravadas(const QString& CodProd)
{
    QStringList r;
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :CODPROD ORDER BY CODGRADE"_s,
             {{u"CODPROD"_s, CodProd}}))
        r << v.toString();
    return r;
}

bool TConsultasProdutosPrecos::ExisteMovimentoGrades(const QString& CodProd, const QStringList& Grades)
{
    for (const QString& g : Grades) {
        if (db::ExisteLinha(conexao_,
                            u"SELECT FIRST 1 1 FROM MVGERAL WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s,
                            {{u"CODPROD"_s, CodProd}, {u"CODGRADE"_s, g}}))
            return true;
    }
    return false;
}

bool TConsultasProdutosPrecos::ExisteMovimentoGradesEmpresa(const QString& CodProd, const QString& CodEmpresa)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                           u"AND CODGRADE = '0000'"_s,
                           {{u"CODEMPRESA"_s, CodEmpresa}, {u"CODPROD"_s, CodProd}});
}

namespace {

QList<TPrecoGradeGravado> consultasPrecosLinhasGrade(const QList<QVariantHash>& Linhas)
{
    QList<TPrecoGradeGravado> r;
    for (const QVariantHash& l : Linhas)
        r << TPrecoGradeGravado{db::TextoDaLinha(l, u"CODGRADE"_s), db::TextoDaLinha(l, u"DESCRICAO"_s),
                                db::RealDaLinha(l, u"CUSTO"_s), db::RealDaLinha(l, u"MEDIO"_s),
                                db::RealDaLinha(l, u"GRADE"_s)};
    return r;
}

}  // namespace

QList<TPrecoGradeGravado> TConsultasProdutosPrecos::PrecosGradeEspecial(const QString& CodProd,
                                                                        const QString& CodEmpresa)
{
    return consultasPrecosLinhasGrade(db::TodasLinhas(
        conexao_,
        u"SELECT PG.CODGRADE, G.DESCRICAO, COALESCE(C.PRECOCUSTO, 0) AS CUSTO, COALESCE(C.PRECOMEDIO, 0) AS MEDIO, "
        u"COALESCE(PG.PRECOGRADE, 0) AS GRADE FROM PRODGRADE PG "
        u"LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE "
        u"LEFT JOIN COMPPROD C ON C.CODPROD = PG.CODPROD AND C.CODEMPRESA = :CODEMPRESA AND C.CODGRADE = '0000' "
        u"WHERE PG.CODPROD = :CODPROD AND PG.ATIVA = 'S' ORDER BY PG.CODGRADE"_s,
        {{u"CODEMPRESA"_s, CodEmpresa}, {u"CODPROD"_s, CodProd}}));
}

QList<TPrecoGradeGravado> TConsultasProdutosPrecos::PrecosGradeComum(const QString& CodProd,
                                                                     const QString& CodEmpresa)
{
    return consultasPrecosLinhasGrade(db::TodasLinhas(
        conexao_,
        u"SELECT C.CODGRADE, G.DESCRICAO, COALESCE(C.PRECOCUSTO, 0) AS CUSTO, COALESCE(C.PRECOMEDIO, 0) AS MEDIO, "
        u"COALESCE(PG.PRECOGRADE, 0) AS GRADE FROM COMPPROD C "
        u"LEFT JOIN PRODGRADE PG ON PG.CODPROD = C.CODPROD AND PG.CODGRADE = C.CODGRADE "
        u"LEFT JOIN GRADE G ON G.CODGRADE = C.CODGRADE "
        u"WHERE C.CODPROD = :CODPROD AND C.CODEMPRESA = :CODEMPRESA AND PG.ATIVA = 'S' ORDER BY C.CODGRADE"_s,
        {{u"CODEMPRESA"_s, CodEmpresa}, {u"CODPROD"_s, CodProd}}));
}

QString TConsultasProdutosPrecos::DescricaoGrade(const QString& CodGrade)
{
    return db::PrimeiroValor(conexao_, u"SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE"_s,
                             {{u"CODGRADE"_s, CodGrade}})
        .toString();
}

QString TConsultasProdutosPrecos::DescricaoSubgrade(const QString& CodSubgrade)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT FIRST 1 DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :CODSUBGRADE"_s,
                             {{u"CODSUBGRADE"_s, CodSubgrade}})
        .toString();
}

double TConsultasProdutosPrecos::PrecoMedioGrade(const QString& CodProd, const QString& CodEmpresa,
                                                 const QString& CodGrade)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT PRECOMEDIO FROM COMPPROD WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA "
                             u"AND CODGRADE = :CODGRADE"_s,
                             {{u"CODPROD"_s, CodProd}, {u"CODEMPRESA"_s, CodEmpresa}, {u"CODGRADE"_s, CodGrade}})
        .toDouble();
}

bool TConsultasProdutosPrecos::EhKit(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODKIT = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

bool TConsultasProdutosPrecos::EhComponenteKit(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

bool TConsultasProdutosPrecos::TipoProdutoExiste(const QString& CodTipoProduto)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM TIPODEPRODUTO WHERE CODTIPOPRODUTO = :CODTIPOPRODUTO"_s,
                           {{u"CODTIPOPRODUTO"_s, CodTipoProduto}});
}

bool TConsultasProdutosPrecos::CampoObrigatorio(const QString& Rotina, const QString& Campo)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM CAMPOSOBRIGATORIOS WHERE ROTINA = :ROTINA AND CAMPO = :CAMPO "
                           u"AND OBRIGATORIO = 1"_s,
                           {{u"ROTINA"_s, Rotina}, {u"CAMPO"_s, Campo}});
}

bool TConsultasProdutosPrecos::LocalizacaoExiste(const QString& CodLocal)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM LOCPROD WHERE CODLOCAL = :CODLOCAL"_s,
                           {{u"CODLOCAL"_s, CodLocal}});
}

std::optional<TFornecedorCadProd> TConsultasProdutosPrecos::Fornecedor(const QString& CodFornec)
{
    const db::TLinhaLida l(db::PrimeiraLinha(
        conexao_, u"SELECT NOME, ATIVO FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"_s, {{u"PCODFORNEC"_s, CodFornec}}));
    if (l.Vazia())
        return std::nullopt;
    return TFornecedorCadProd{l.Texto("NOME"), l.Texto("ATIVO")};
}

bool TConsultasProdutosPrecos::CfopExiste(const QString& Cfop)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM CFOP WHERE CFOP = :CFOP"_s, {{u"CFOP"_s, Cfop}});
}

bool TConsultasProdutosPrecos::CfpsExiste(const QString& Codigo)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM CFPS WHERE CODIGO = :CODIGO"_s, {{u"CODIGO"_s, Codigo}});
}

bool TConsultasProdutosPrecos::GrupoIntegraCatalogo(const QString& CodGrupo)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM GRUPROD WHERE CODGRUPO = :CODGRUPO "
                           u"AND COALESCE(INTEGRACATALOGODIGITAL, 0) <> 0"_s,
                           {{u"CODGRUPO"_s, CodGrupo}});
}
