/*
 * Answers yes/no questions and one small lookup used to check a product's data, each with one
 * parameterised SELECT on the connection the object was given. The yes/no methods ask only whether
 * a row comes back, so no column value reaches the caller; the supplier lookup alone returns data.
 * Nothing is kept between calls, so they may run in any order.
 */
#include "registers/products/consultas_produtos_verificacao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

bool TConsultasProdutosVerificacao::TipoProdutoExiste(const QString& CodTipoProduto)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM TIPODEPRODUTO WHERE CODTIPOPRODUTO = :CODTIPOPRODUTO"_s,
                           {{u"CODTIPOPRODUTO"_s, CodTipoProduto}});
}

bool TConsultasProdutosVerificacao::CampoObrigatorio(const QString& Rotina, const QString& Campo)
{
    // No row for the screen and field gives the same answer as a row whose OBRIGATORIO is 0: the
    // field is optional.
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM CAMPOSOBRIGATORIOS WHERE ROTINA = :ROTINA AND CAMPO = :CAMPO "
                           u"AND OBRIGATORIO = 1"_s,
                           {{u"ROTINA"_s, Rotina}, {u"CAMPO"_s, Campo}});
}

bool TConsultasProdutosVerificacao::LocalizacaoExiste(const QString& CodLocal)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM LOCPROD WHERE CODLOCAL = :CODLOCAL"_s,
                           {{u"CODLOCAL"_s, CodLocal}});
}

std::optional<TFornecedorCadProd> TConsultasProdutosVerificacao::Fornecedor(const QString& CodFornec)
{
    const db::TLinhaLida l(db::PrimeiraLinha(
        conexao_, u"SELECT NOME, ATIVO FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"_s, {{u"PCODFORNEC"_s, CodFornec}}));
    // An unknown code gives nullopt, which keeps it apart from a supplier that exists with an
    // empty name.
    if (l.Vazia())
        return std::nullopt;
    return TFornecedorCadProd{l.Texto("NOME"), l.Texto("ATIVO")};
}

bool TConsultasProdutosVerificacao::CfopExiste(const QString& Cfop)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM CFOP WHERE CFOP = :CFOP"_s, {{u"CFOP"_s, Cfop}});
}

bool TConsultasProdutosVerificacao::CfpsExiste(const QString& Codigo)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM CFPS WHERE CODIGO = :CODIGO"_s, {{u"CODIGO"_s, Codigo}});
}

bool TConsultasProdutosVerificacao::GrupoIntegraCatalogo(const QString& CodGrupo)
{
    // A NULL flag counts as 0, so such a group answers false, as an unknown code does.
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM GRUPROD WHERE CODGRUPO = :CODGRUPO "
                           u"AND COALESCE(INTEGRACATALOGODIGITAL, 0) <> 0"_s,
                           {{u"CODGRUPO"_s, CodGrupo}});
}
