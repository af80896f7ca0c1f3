/*
 * Keeps two parts of the issuing form in step with the document: the tax retention button with its
 * total, and the header discount with the approximate tax text in the additional information. Both
 * read the screen through IVisaoFatura and change the screen and the document together. The last
 * tax text placed is remembered on the engine, because the next change has to find that text to
 * replace it.
 */
#include "invoicing/issuing/preparacao_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "rotinas/configuracoes_fiscais.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "params/faturamento/cdoperc.h"

using namespace Qt::Literals::StringLiterals;

// --- added by checks and numbering ---
void TPreparacaoFatura::PConfiguraRetencaoImpostos(bool NotaFiscal)
{
    IVisaoFatura& v = m_.Visao();
    try {
        auto paranf = TParametrosBO::get(m_.Conexao())->RetornaParanf();
        if (!NotaFiscal) {
            v.Mostrar(u"btnInfRetImpostos"_s, false);
            v.Habilitar(u"btnInfRetImpostos"_s, false);
            TVendaNF* venda = m_.Documento();
            // Leaving the invoice takes the products' retentions back out of the total on screen:
            // 150 with 30 from the products becomes 120. Dropping the object afterwards keeps a
            // second call from subtracting them again.
            if (venda && venda->RetencoesImpostosProdutos) {
                const double retencoes = formatoBR::lerNumero(v.Texto(u"Retencoes"_s)).value_or(0);
                v.DefinirTexto(u"Retencoes"_s,
                               formatoBR::numero(retencoes - venda->RetencoesImpostosProdutos->GetTotalRetencoes(), 2));
                venda->RetencoesImpostosProdutos.reset();
            }
            return;
        }
        if (m_.FUsaNFe || m_.FUsaNFSe) {
            const QString tipo = m_.Entrada().TpOperacao();
            const bool venda = tipo == u"2"_s || tipo == u"3"_s || tipo == u"C"_s || tipo == u"4"_s;
            // The button shows only when the parameter is 1 and the operation is one of the four
            // kinds above; it is enabled either way, hidden or not.
            v.Mostrar(u"btnInfRetImpostos"_s, paranf->GetInfvaloresretencaoimpostosnfe() == 1 && venda);
            v.Habilitar(u"btnInfRetImpostos"_s, true);
        }
    } catch (const EMovanta& e) {
        // The class name is added to the message after a carriage return; exceptions of other
        // families pass through unchanged.
        throw EMovanta(e.Message() + u"\r"_s + QString::fromLatin1(e.ClassName()));
    }
}

void TPreparacaoFatura::PAtualizaDescontoDocumento()
{
    TDigitacaoEmissaoNfBO* doc = m_.FDocumentoDigitacao;
    if (!doc)
        return;
    IVisaoFatura& v = m_.Visao();
    const auto valor = [&v](const QString& Controle) {
        return formatoBR::lerNumero(v.Texto(Controle).trimmed()).value_or(0);
    };
    // The document knows one discount amount, so the two fields of the screen are added: 10 and 5
    // give 15. This has to come before the tax burden is reloaded, which the new text depends on.
    doc->SetDescontoVlr(valor(u"DescontoVlr"_s) + valor(u"edtVlrDescontoAtacado"_s));
    doc->SetDescontoPerc(valor(u"DescontoPerc"_s));
    doc->CarregarCargaTributaria(TMotorFatura::Filial(), m_.Conexao());

    const QString letra = m_.Entrada().TpOperacao();
    if (letra != u"1"_s && letra != u"2"_s && letra != u"3"_s && letra != u"4"_s)
        return;
    // Asked of the entry form just the first time; from then on the engine's own copy follows the
    // replacements made below.
    if (!m_.TextoTributosAproximados)
        m_.TextoTributosAproximados = m_.Entrada().TextoTributosAproximados();
    const QString antigo = *m_.TextoTributosAproximados;
    TVendaNF* venda = m_.Documento();
    if (antigo.isEmpty() || !venda)
        return;
    QString novo;
    venda->GetTextoTributosAproximados(novo);
    if (novo == antigo)
        return;
    const TCdoperc* op = m_.Entrada().CdOperc();
    if (!op || configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), op->GetCodoper()) == 0) {
        // The lines are joined first because the text sought may span several of them. If the user
        // has edited it, nothing matches and the memo stays as typed.
        QString texto = v.Linhas(u"DadosAdic"_s).join(u'\n');
        texto.replace(antigo, novo);
        v.DefinirLinhas(u"DadosAdic"_s, texto.split(u'\n'));
    }
    // Becomes the text to look for next time; without it the following discount change would
    // search for wording already replaced.
    m_.TextoTributosAproximados = novo;
}
