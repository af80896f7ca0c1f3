/*
 * Keeps the stored column lists of the searches in step with the stock settings and tells which
 * columns each search can offer. Loading a configuration makes sure the row exists, corrects its
 * location column and then reads it back, each step finding what the one before it committed or
 * left in place. Writes go through the connection's transaction helper, while the offered columns
 * come either from fixed lists or from the table's own columns.
 */
#include "shell/pesquisa/conf_pesquisa_bo.h"

#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/interface/pesquisa/conf_pesquisa_dao.h"

#include <algorithm>

namespace confPesquisa {

// The comparison ignores case: "comboprodutopdv" gives "COMBOPRODUTOPDV", while "PRODUTO" falls
// back to "COMBOPRODUTO".
QString NormalizaChaveProduto(const QString& Tabela)
{
    const QString t = Tabela.toUpper();
    if (t == QLatin1String("COMBOPRODUTO") || t == QLatin1String("COMBOPRODUTOPDV") || t == QLatin1String("CONSULTAPRODUTO"))
        return t;
    return QStringLiteral("COMBOPRODUTO");
}

QStringList FCorrigeCamposLocal(const QStringList& Campos, int ContEstoqueLocal)
{
    // The name is replaced in place, so the column keeps its position: CODPROD, LOCALIZACAO, PRECO
    // with a setting of 1 becomes CODPROD, LOCAL, PRECO. A negative setting matches neither branch
    // and leaves the list as it came.
    QStringList r = Campos;
    if (ContEstoqueLocal > 0) {
        const auto i = r.indexOf(QStringLiteral("LOCALIZACAO"));
        if (i >= 0)
            r[i] = QStringLiteral("LOCAL");
    } else if (ContEstoqueLocal == 0 && !r.contains(QStringLiteral("LOCALIZACAO"))) {
        const auto i = r.indexOf(QStringLiteral("LOCAL"));
        if (i >= 0)
            r[i] = QStringLiteral("LOCALIZACAO");
    }
    return r;
}

void PAjustaCampoLocal(TSQLConnection* Conexao, const QString& Tabela, int ContEstoqueLocal)
{
    try {
        TConfPesquisaDao dao(Conexao);
        const auto linha = dao.Busca(Tabela);
        // A key without a row has nothing to correct; creating the row is left to PGarantirLinha.
        if (!linha)
            return;
        const QStringList campos = FListaCamposPesquisa(linha->GetCampos());
        const QStringList corrigidos = FCorrigeCamposLocal(campos, ContEstoqueLocal);
        // The write happens only when a name really changed, so loading a list that is already
        // right opens no transaction here.
        if (corrigidos != campos)
            Conexao->ExecutarEmTransacao([&] { dao.GravaCampos(Tabela, FJuntaCamposPesquisa(corrigidos)); });
    } catch (const std::exception& e) {
        // The new exception puts the key in front of the original reason, so the user can tell
        // which search failed.
        throw Exception(QStringLiteral("Erro ao atualizar os campos da tabela ") + Tabela + QStringLiteral("!\r") + MensagemDe(e));
    }
}

void PGarantirLinha(TSQLConnection* Conexao, const QString& Tabela)
{
    TConfPesquisaDao dao(Conexao);
    if (dao.Busca(Tabela))
        return;
    TConfPesquisa linha;
    // The new row's key is stored in upper case, whatever the caller's spelling.
    linha.SetTabela(Tabela.toUpper());
    Conexao->ExecutarEmTransacao([&] { dao.Grava(linha); });
}

std::unique_ptr<TConfPesquisa> FBusca(TSQLConnection* Conexao, const QString& Tabela)
{
    return TConfPesquisaDao(Conexao).Busca(Tabela);
}

TConfPesquisa FCarregaConfiguracao(TSQLConnection* Conexao, const QString& Tabela, int ContEstoqueLocal)
{
    // The row must exist before the correction, which does nothing without one, and the read comes
    // last so that it returns the corrected list.
    PGarantirLinha(Conexao, Tabela);
    PAjustaCampoLocal(Conexao, Tabela, ContEstoqueLocal);
    TConfPesquisa linha;
    if (auto lida = FBusca(Conexao, Tabela))
        linha = *lida;
    // Set even when the read found a row, so the result carries the key exactly as the caller
    // wrote it.
    linha.SetTabela(Tabela);
    return linha;
}

void PGrava(TSQLConnection* Conexao, const TConfPesquisa& Linha)
{
    TConfPesquisaDao dao(Conexao);
    Conexao->ExecutarEmTransacao([&] { dao.Grava(Linha); });
}

namespace {

// Names are parted by exactly one space, and every line but the last must end in one: the literals
// are joined as they stand, so a lost space would fuse two names, and a double one would yield an
// empty name.
const char* const kCatalogoProduto =
    "CODPROD ATIVO REFERENCIA REFFABRICANTE DESCRICAO DESCRICAO2 DESCRICAO3 CODGRUPO CODSUBGRUPO TIPOPROD DIASESTMINIMO "
    "DIASESTMAXIMO CODCLASFIS ALIQIPI ALIQISS ALIQICMSREG00 BASEICMSREG00 CODTRIBUT00 MENSAGEM00 ALIQICMSREG01 BASEICMSREG01 "
    "CODTRIBUT01 MENSAGEM01 ALIQICMSREG02 BASEICMSREG02 CODTRIBUT02 MENSAGEM02 ALIQICMSREG03 BASEICMSREG03 CODTRIBUT03 "
    "MENSAGEM03 SUBSTRIB LUCROSUBSTRIB COMISSAO EMBALAGEM CODFABRIC PESO UNIDADEENT UNIDADESAIDA FATORCONVERSAO PR_ULT_ENT1 "
    "DATA_ULT_ENT1 QUANT_ULT_ENT1 FORNEC_ULT_ENT1 PR_ULT_ENT2 DATA_ULT_ENT2 QUANT_ULT_ENT2 FORNEC_ULT_ENT2 PR_ULT_ENT3 "
    "DATA_ULT_ENT3 QUANT_ULT_ENT3 FORNEC_ULT_ENT3 DVV LUCRO SUGESTAO PRECO CAMPOLIVRE1 CAMPOLIVRE2 CAMPOLIVRE3 CAMPOLIVRE4 "
    "PRINCIPALFORNEC NOTA_ULT_ENT2 NOTA_ULT_ENT3 CONTROLESERIE CODPRODBAIXA FATORCONVBAIXA CODFRETE DT_CADASTRO DESCRICAOPRECO "
    "PRECO2 DESCRICAOPRECO2 PRECO3 LUCRO2 LUCRO3 ITEMPORTARIA790 ENVIADO PRECODOLAR DATA_ULT_ALTERACAO PRECOPROMO DATAINIPROMO "
    "DATAFIMPROMO SUBSTRIBSAIDA PERCBASESUBSTRIBSAIDA TEMSUBITENS CODSEGMENTOSUBTRIBSAIDA ALIQICMSDIVERSOS BASEICMSDIVERSOS "
    "CODTRIBUTDIVERSOS TIPODIVERSOS CONTACXA PERCICMMARGEMLUCRO ALIQINTERNAICMLUCRO SEGMENTOICMLUCRO ALIQICMSDIVERSOS2 "
    "BASEICMSDIVERSOS2 CODTRIBUTDIVERSOS2 MENSAGEMDIVERSOS2 CONTROLELOTE GRADE ACEITAPRECOZERO VLRCOBRAROPER COMISSAOVLR "
    "GARANTIA ALIQICMSPDV CUSTODOLAR DESCRICAOPRECO4 PRECO4 PRODBALANCA SUBSTRIBSAIDAR1 PERCBASESUBSTRIBSAIDAR1 SUBSTRIBSAIDAR2 "
    "PERCBASESUBSTRIBSAIDAR2 PERCICMSSUBSTRIBSAIDAR2 SUBSTRIBSAIDAR3 PERCBASESUBSTRIBSAIDAR3 PERCICMSSUBSTRIBSAIDAR3 "
    "TIPOMEDICAMENTO DESCPERCPADRAO LUCROPREVISTO REDUTOR DESCONTOMAXIMO SUBSTRIBSAIDAR4 PERCBASESUBSTRIBSAIDAR4 "
    "PERCICMSSUBSTRIBSAIDAR4 ITEMPORTARIAFORAUF OBSERVACAO MULTDIVIDE PRODBLOQUEADO NOTA_ULT_ENT1 MULTDIVBAIXA DESCRICAOPRECO3 "
    "PERCPERDA PERCICMSSUBSTRIBSAIDA MENSAGEMDIVERSOS SEGMENTOICMDIVERSOS LUCRO4 PERCICMSSUBSTRIBSAIDAR1 EMP ESTOQUE PRECOCUSTO "
    "PRECOMEDIO ESTMINIMO ESTMAXIMO CODGRADE FABRICANTE GRUPO SUB_GRUPO";

QStringList colunasOrdenadas(TSQLConnection* Conexao, const QString& Tabela)
{
    return TConsultasPesquisa::ColunasDaTabela(Conexao, Tabela.toUpper());
}

}  // namespace

QStringList FCamposOferecidos(TSQLConnection* Conexao, const QString& Tabela, int ContEstoqueLocal)
{
    const QString t = Tabela.toUpper();
    // Tested before the other keys and by content, so COMBOPRODUTOPDV and CONSULTAPRODUTO both get
    // the fixed catalogue without a query.
    if (t.contains(QLatin1String("PRODUTO"))) {
        QStringList r = QString::fromLatin1(kCatalogoProduto).split(QLatin1Char(' '));
        if (ContEstoqueLocal == 1)
            r << QStringLiteral("LOCAL");
        else
            r << QStringLiteral("LOCALIZACAO") << QStringLiteral("CODLOCAL");
        r << QStringLiteral("FORNECEDOR") << QStringLiteral("QUANTBLOQUEADA") << QStringLiteral("QUANTIDADECOMPRADA")
          << QStringLiteral("DISPONIVEL") << QStringLiteral("PR") << QStringLiteral("DESCGRADE") << QStringLiteral("NCM")
          << QStringLiteral("REFFORNEC") << QStringLiteral("DESCRICAOFAMILIA") << QStringLiteral("CSOSN");
        // The first of any repeated name stays, which keeps the order and lets a name be appended
        // even if the catalogue already has it.
        r.removeDuplicates();
        return r;
    }
    // An exact match, unlike the tests around it: another key that merely contains CLIENTE goes on
    // to the later cases.
    if (t == QLatin1String("CLIENTE") || t == QLatin1String("COMBOCLIENTE"))
        return colunasOrdenadas(Conexao, QStringLiteral("CLIENTE")) << QStringLiteral("CIDADE");
    if (t.contains(QLatin1String("MATERIAIS")))
        return colunasOrdenadas(Conexao, QStringLiteral("MATERIAIS"))
               << QStringLiteral("ESTOQUE") << QStringLiteral("PRECOCUSTO") << QStringLiteral("QUANTBLOQUEADA")
               << QStringLiteral("PRECOMEDIO") << QStringLiteral("DESCGRUPO");
    if (t.contains(QLatin1String("COMBOFORNECE")))
        return QStringLiteral("NOME NOMEFANTASIA BAIRRO CEP CAMPOLIVRE1 CAMPOLIVRE2 CGCCPF CIDADE DESCTIPO CONTACX CONTATO "
                              "CTCTBRED ENDERECO ESTADO FAX FONE INSCEST PESSOA_FJ HOMEPAGE EMAIL ATIVO CODCLIENTE CELULAR")
            .split(QLatin1Char(' '));
    // The prefix is taken from a copy because remove changes the string it is called on; a key
    // such as COMBOBANCO reads the columns of BANCO.
    return colunasOrdenadas(Conexao, QString(t).remove(QStringLiteral("COMBO")));
}

}  // namespace confPesquisa
