/*
 * Fills a TParamECommerce from one PARAECOM row and then from three satellite tables, which are
 * read whole, with no branch filter. Every plain setting is assigned whether or not a row was
 * found, and each collection is reset before it is filled, so an object loaded again keeps nothing
 * from the earlier load.
 */
#include "params/vendas/dados_param_ecommerce_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/sessao/valores_login.h"
#include "params/vendas/param_ecommerce.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// "001, \"014\",020" -> "001", " 014", "020": commas become line breaks,
// quotes go, and only the whole text is trimmed.
QStringList paramEcomGrupos(const QString& Coluna)
{
    QString texto = Coluna;
    texto.replace(u',', u'\n').remove(u'"');
    // Trimming after the replacement also drops line breaks left by commas at the ends: "01,"
    // gives just "01". An inner gap stays, so "01,,02" gives "01", "" and "02".
    texto = texto.trimmed();
    return texto.isEmpty() ? QStringList() : texto.split(u'\n');
}

}  // namespace

std::unique_ptr<TParamECommerce> TDadosParamECommerce::RetornaParametros()
{
    auto param = std::make_unique<TParamECommerce>();
    // If the load throws, the half-filled object is freed and the caller receives none.
    CarregaParametros(*param);
    return param;
}

void TDadosParamECommerce::CarregaParametros(TParamECommerce& Param)
{
    // The IIF puts the logged branch first: with rows "01" and "02", branch "02" sorts as 0 and
    // wins. For branch "03" both sort as 1 and the lowest code, "01", is taken; a null code comes
    // last.
    const db::TLinhaLida linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT FIRST 1 PRODPAIFILHO, UTILIZAECOM, FILIALSINCRONIZACAO, CODOPERDENTROESTADO, CODOPERFORAESTADO, "
        "CAMINHORAVEPEDIDO, GRUPOPRODNSINCRONIZAR FROM PARAECOM "
        "ORDER BY IIF(CODEMPRESAECOM = :PCODEMPRESA, 0, 1), CODEMPRESAECOM NULLS LAST"_s,
        {{u"PCODEMPRESA"_s, ValoresLogin().FilialLogada}});
    if (linha.Vazia()) {
        Param.ProdPaiFilho = false;
        Param.UtilizaECom = false;
        Param.FilialSincronizacao = u"00"_s;
        Param.CodOperDentroEstado.clear();
        Param.CodOperForaEstado.clear();
        Param.CaminhoRavePedido.clear();
        Param.GruposNaoSincronizar.clear();
    } else {
        // Only an upper-case "S" turns a switch on.
        Param.ProdPaiFilho = linha.Texto("PRODPAIFILHO") == u"S"_s;
        Param.UtilizaECom = linha.Texto("UTILIZAECOM") == u"S"_s;
        Param.FilialSincronizacao = linha.Texto("FILIALSINCRONIZACAO");
        Param.CodOperDentroEstado = linha.Texto("CODOPERDENTROESTADO");
        Param.CodOperForaEstado = linha.Texto("CODOPERFORAESTADO");
        Param.CaminhoRavePedido = linha.Texto("CAMINHORAVEPEDIDO");
        Param.GruposNaoSincronizar = paramEcomGrupos(linha.Texto("GRUPOPRODNSINCRONIZAR"));
    }

    Param.Convenios.Limpa();
    for (const QVariantHash& c :
         db::TodasLinhas(conexao_, u"SELECT OPERADORA, FORMAPGTO, CONVENIO FROM PARAECOM_CONVENIO"_s))
        Param.Convenios.DefineConvenio(db::InteiroDaLinha(c, u"OPERADORA"_s), db::InteiroDaLinha(c, u"FORMAPGTO"_s),
                                       db::TextoDaLinha(c, u"CONVENIO"_s));

    Param.FormasPagamento.Limpa();
    for (const QVariantHash& f : db::TodasLinhas(conexao_, u"SELECT FORMAPGTO, CODOPERDENTROESTADO, CODOPERFORAESTADO "
                                                            "FROM PARAECOM_TIPOOPERACAO ORDER BY FORMAPGTO"_s))
        Param.FormasPagamento.AdicionaForma(db::InteiroDaLinha(f, u"FORMAPGTO"_s),
                                            db::TextoDaLinha(f, u"CODOPERDENTROESTADO"_s),
                                            db::TextoDaLinha(f, u"CODOPERFORAESTADO"_s));

    // Must come before the loop, which adds the stored services to the initial state.
    Param.ServicosEntrega.Inicializa();
    for (const QVariantHash& s :
         db::TodasLinhas(conexao_, u"SELECT CODIGO, DESCRICAO FROM PARAECOM_SERVICOENTREGA ORDER BY CODIGO"_s))
        Param.ServicosEntrega.DefineServico(db::InteiroDaLinha(s, u"CODIGO"_s), db::TextoDaLinha(s, u"DESCRICAO"_s));
}
