/*
 * Builds the infAdic group of the NF-e, which holds the additional texts and the process
 * reference, and hangs it on infNFe. PGerarTagInfAdic gathers two texts, lets the helpers of the
 * namespace supply notes and the process, and writes the group when a text or a process exists. It
 * reads totals kept in the shared generation state; one of them is summed while the items are
 * written, so it has to run after PGravarDetalhamentoProduto. The digest of the control file,
 * which is written to disk and then hashed, opens the complementary text.
 */
#include "access/filiais/dados_fiscais_filial_dao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/md5.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "nfe/generator/dadosarqeleanexox_dao.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QFile>
#include <QTextStream>

#include <libxml/tree.h>

namespace infAdicNFeDetalhe {

// A CRLF becomes one space, since CR turns into the space and LF vanishes: "a\r\nb" gives "a b". A
// lone LF joins its neighbours, so "a\nb" gives "ab".
QString umaLinha(QString Texto)
{
    Texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    Texto.remove(QLatin1Char('\n'));
    return Texto;
}

// An empty note leaves the text untouched, so callers can pass a helper's result without testing
// it; the separator goes in only between two texts.
void acrescentaNota(QString& Texto, const QString& Nota)
{
    if (Nota.isEmpty())
        return;
    if (!Texto.isEmpty())
        Texto += QStringLiteral("; ");
    Texto += Nota;
}

struct ProcessoReferenciado {
    bool achado = false;
    QString nProc, indProc;
};

QString numeroProcesso(TSQLConnection* Conexao, const QString& Identificacao)
{
    // When the DAO gives no number, the identification itself is used, untrimmed; PGerarTagInfAdic
    // trims it on writing.
    return TDadosFiscaisFilialDao(Conexao).NumeroProcesso(Identificacao.trimmed()).value_or(Identificacao);
}

// The branch's process wins over the operation's, which is looked at only when the operation has a
// code. An origin of 0 or less counts as no process.
ProcessoReferenciado processo(TGeracaoNFe& G)
{
    ProcessoReferenciado p;
    try {
        const TFiliais* filial = G.filial(sessaoAtual::codigoFilial());
        if (filial && filial->GetOrigemProcessoC111() > 0) {
            p = {true, numeroProcesso(G.conexao, filial->GetIdentificacaoProcessoC111()),
                 QString::number(filial->GetOrigemProcessoC111())};
        } else if (!G.operacao->GetCodoper().isEmpty() && G.operacao->GetOrigemProcessoC111() > 0) {
            p = {true, numeroProcesso(G.conexao, G.operacao->GetIdentificacaoProcessoC111()),
                 QString::number(G.operacao->GetOrigemProcessoC111())};
        }
    } catch (const std::exception& e) {
        // The failure is shown to the user and reported as no process found, so the group is still
        // generated, just without procRef.
        TMessageUtil::MostrarErro(QStringLiteral("Falha ao validar tipo de operação: ") + MensagemDe(e));
        return {};
    }
    return p;
}

QString notaDiferimento(TGeracaoNFe& G)
{
    const auto [itens, diferido] = TNfsaidiDao(G.conexao).RetornaDiferimento(
        sessaoAtual::codigoFilial(), G.campo("NUMNF"), G.campo("SERIE"), G.campo("CODPEDIDO"), G.campo("TIPOPEDIDO"));
    if (itens <= 0)
        return {};
    return QStringLiteral("Total ICMS Diferido referente a %1 item(s): R$").arg(itens)
           + formatarMascara(QStringLiteral("###,##0.00"), diferido);
}

}  // namespace infAdicNFeDetalhe

// With no records it returns an empty text before touching the disk, and the caller then leaves
// the digest out.
QString TClassGerarXmlNfe::FDigestoArquivoControle(TSQLConnection* Conexao)
{
    const QStringList registros = TDadosarqeleanexoxDao(Conexao).RetornaRegistros();
    if (registros.isEmpty())
        return {};
    const QString arquivo = plataforma::pastaPrograma() + QStringLiteral("ArqEleAnexoX.txt");
    QFile::remove(arquivo);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
    {
        // The inner block destroys the stream, which flushes its buffer into the file before the
        // close. The hash is taken from the path afterwards, so the bytes must be on disk by then.
        QTextStream s(&f);
        // The digest covers the bytes written, so the encoding, the order of the records and the
        // line ends (CRLF on Windows, because of the Text mode) all change the MD5.
        s.setEncoding(QStringConverter::Latin1);
        for (const QString& registro : registros)
            s << registro << '\n';
    }
    f.close();
    return QStringLiteral("MD-5: ") + MD5ParaTexto(MD5DeArquivo(arquivo));
}

void TGeradorNFe::PGerarTagInfAdic(const QString& Parcelas)
{
    using namespace infAdicNFeDetalhe;
    // c becomes infCpl and f becomes infAdFisco.
    QString c, f;
    const QString digesto = Nfe::FDigestoArquivoControle(g_.conexao);
    if (!digesto.isEmpty())
        c += QLatin1Char(' ') + digesto.trimmed();
    c += QLatin1Char(' ') + Nfe::FRemoveAcentos(g_.cabecalho.FieldByName(QStringLiteral("DADOSADIC")).AsString());
    if (!Parcelas.isEmpty())
        c += QStringLiteral(" PARCELAS: ") + Parcelas;
    c = umaLinha(c).trimmed();

    const TPedidoestorno* estorno = g_.estorno();
    // The justification is taken only from a reversal that names an invoice number.
    if (estorno && !estorno->GetNumnf().trimmed().isEmpty())
        f = estorno->GetJustificativa();
    f = umaLinha(Nfe::FRemoveAcentos(f));

    const double totalFcp = g_.cabecalho.FieldByName(QStringLiteral("TOTALFCP")).AsFloat();
    const double totalFcpST = g_.cabecalho.FieldByName(QStringLiteral("TOTALFCPST")).AsFloat();
    if (g_.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00")) {
        // In an FCP complement a positive FCP hides the FCP ST: just one of the two amounts is
        // written.
        if (g_.complementoFcp) {
            if (totalFcp > 0)
                f += QStringLiteral("Valor FCP: ") + formatarMascara(QStringLiteral("###,##0.00"), totalFcp);
            else if (totalFcpST > 0)
                f += QStringLiteral("Valor FCP ST: ") + formatarMascara(QStringLiteral("###,##0.00"), totalFcpST);
        } else {
            // v is the FCP net of fcpItensSemRetido: a total of 10.00 with 3.00 in those items
            // gives 7.00. It stays empty without FCP or when the deduction uses it all up, and
            // that emptiness is tested below.
            QString v;
            if (totalFcp > 0) {
                if (g_.fcpItensSemRetido <= 0)
                    v = Nfe::FFormataNumero(totalFcp, 2);
                else if (totalFcp - g_.fcpItensSemRetido > 0)
                    v = Nfe::FFormataNumero(totalFcp - g_.fcpItensSemRetido, 2);
                f += QStringLiteral("; Tot.FECP: R$") + v;
            }
            if (totalFcpST > 0) {
                f += QStringLiteral("; Tot.FECP-ST: R$") + Nfe::FFormataNumero(totalFcpST, 2);
            } else if (v.trimmed().isEmpty()) {
                TParametrosBO* parametros = g_.parametros.get();
                const QString naoCobranca =
                    parametros->RetornaParaDivEmp(sessaoAtual::codigoFilial(), QStringLiteral("TEXTODENAOCOBRANCAFCP"))
                        ->GetCampoString()
                        .trimmed();
                if (!naoCobranca.isEmpty())
                    c += naoCobranca;
            }
            // DetalheProdutos::impostos accumulates this amount item by item, so it is complete
            // only after the last det.
            if (g_.icmsOperacaoTributadosAntes > 0)
                c += QStringLiteral("; Total do ICMS OP relativo aos itens tributados anteriormente: R$ ")
                     + Nfe::FFormataNumero(g_.icmsOperacaoTributadosAntes, 2);
        }
    }
    acrescentaNota(c, notaDiferimento(g_));
    if (g_.cabecalho.FieldByName(QStringLiteral("TOTALBCMONORET")).AsFloat() > 0.001)
        acrescentaNota(c, QString::fromUtf8("ICMS monofásico sobre combustíveis cobrado anteriormente nos termos da "
                                            "Lei Complementar nº 192/2022 e Convênio ICMS 199/2022"));
    f = f.trimmed();

    const ProcessoReferenciado proc = processo(g_);
    if (c.isEmpty() && f.isEmpty() && !proc.achado)
        return;
    xmlDocPtr d = g_.documento;
    xmlNodePtr infAdic = Nfe::FCriarElemento(d, QStringLiteral("infAdic"));
    // The NF-e schema fixes the sequence infAdFisco, infCpl, obsCont, procRef, so these blocks
    // cannot trade places.
    if (!f.isEmpty())
        Nfe::PAdicionarTag(d, infAdic, QStringLiteral("infAdFisco"), f);
    if (!c.trimmed().isEmpty())
        Nfe::PAdicionarTag(d, infAdic, QStringLiteral("infCpl"), c.trimmed());
    const QString obsCampo = g_.campo("OBSCAMPO");
    const QString obsTexto = g_.campo("OBSTEXTO");
    if (!obsCampo.isEmpty() && !obsTexto.isEmpty()) {
        xmlNodePtr obs = Nfe::FCriarElemento(d, QStringLiteral("obsCont"));
        Nfe::PAdicionarAtributo(d, obs, QStringLiteral("xCampo"), obsCampo);
        Nfe::PAdicionarTag(d, obs, QStringLiteral("xTexto"), obsTexto);
        Nfe::PAdicionarNo(infAdic, obs);
    }
    if (proc.achado) {
        xmlNodePtr procRef = Nfe::FCriarElemento(d, QStringLiteral("procRef"));
        Nfe::PAdicionarTag(d, procRef, QStringLiteral("nProc"), proc.nProc.trimmed());
        Nfe::PAdicionarTag(d, procRef, QStringLiteral("indProc"), proc.indProc.trimmed());
        Nfe::PAdicionarNo(infAdic, procRef);
    }
    Nfe::PAdicionarNo(g_.infNFe, infAdic);
}
