/*
 * Asks a manager for a remote release of a closing page and finds out whether it was granted. A
 * page's button goes through pedirLiberacao, which arms LiberadoRemoto and sets the reason in
 * CodSenha; PValidaSenha then writes the request with the text from FMontaDadosRequis, and
 * ChecaLibRemota looks for the approval. The number, reason and armed flag are shared by both
 * pages, so a later request replaces the earlier one. Limpar resets all of this state.
 */
#include "sales/closing/liberacoes_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/liberacao/requisicao_liberacao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "sales/closing/consultas_liberacoes_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace {

// Printf's "%-Ns" and "%Ns": the text padded to N, never cut.
QString liberacoesEsquerda(const QString& Texto, int Largura) { return Texto.leftJustified(Largura, u' '); }
QString liberacoesDireita(const QString& Texto, int Largura) { return Texto.rightJustified(Largura, u' '); }

// "%8.2f" with the decimal comma.
QString liberacoesValor(double Valor) { return liberacoesDireita(formatoBR::numero(Valor, 2, false), 8); }

double liberacoesNumero(const QString& Texto) { return formatoBR::lerNumero(Texto).value_or(0); }

}  // namespace

TLiberacoesPDVEnc::TLiberacoesPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TLiberacoesPDVEnc::~TLiberacoesPDVEnc() = default;

QString TLiberacoesPDVEnc::SenhaLiberacao() const
{
    const auto paracad = TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad();
    return paracad ? paracad->GetSenhalib() : QString();
}

bool TLiberacoesPDVEnc::SenhaLiberacaoConfere(const QString& Digitada) const
{
    return senha::iguaisTempoConstante(Digitada.toUtf8(), SenhaLiberacao().toUtf8());
}

void TLiberacoesPDVEnc::BtLibRecClick()
{
    // The closing page's password stays hidden, and so unfocusable.
    pedirLiberacao(SolicitouLiberacaoReceber, u"SenhaLib"_s, kMotivoReceber, u"BtLibRec"_s, u"SenhaLib"_s);
}

void TLiberacoesPDVEnc::BtLibPropostaClick()
{
    pedirLiberacao(SolicitouLiberacaoProposta, u"SenhaProposta"_s, kMotivoProposta, u"BtLibProposta"_s,
                   u"brPropostaOk"_s);
}

// Solicitou is the page's own flag: while it is S the button only shows the notice, whether or not
// the first request was approved. The other page's flag is separate, so each page can ask once.
void TLiberacoesPDVEnc::pedirLiberacao(const QString& Solicitou, const QString& Senha, const QString& Motivo,
                                       const QString& Botao, const QString& Foco)
{
    if (Solicitou == u"S"_s) {
        TMessageUtil::MostrarAlerta(u"Já foi solicitado pedido de liberação."_s);
        return;
    }
    IVisaoPDVEnc& v = m_.Visao();
    // For the receivables this empties SenhaLib; a matching text left there would make
    // ChecaLibRemota return before looking for the approval.
    v.DefinirTexto(Senha, {});
    LiberadoRemoto = true;
    CodSenha = Motivo;
    PValidaSenha(Botao);
    ChecaLibRemota();
    // A hidden or disabled control is left alone; for the receivables the focus then stays where
    // PValidaSenha may have put it, on SenhaLibRec.
    if (v.Visivel(Foco) && v.Habilitado(Foco))
        v.Focar(Foco);
}

void TLiberacoesPDVEnc::PValidaSenha(const QString& Botao)
{
    // Any name other than BtLibRec is taken as the proposal page, for the flag here and for the
    // label below.
    const bool receber = Botao == u"BtLibRec"_s;
    // The flag goes up before the row is written: a failed request is not
    // asked again until the screen is cleared.
    (receber ? SolicitouLiberacaoReceber : SolicitouLiberacaoProposta) = u"S"_s;
    try {
        // The request is committed on its own, beside the closing's run, so
        // that the manager sees it and nothing else is committed with it.
        NumLiberacao = requisicaoLiberacao::Gravar(m_.Conexao(), requisicaoLiberacao::kTipoBalcao,
                                                   sessaoAtual::codigoFilial(), CodSenha, [this](int Numero) {
                                                       // The number is stored before the text is built
                                                       // because FMontaDadosRequis prints NumLiberacao on
                                                       // its first line.
                                                       NumLiberacao = Numero;
                                                       return FMontaDadosRequis();
                                                   });
    } catch (const std::exception& e) {
        throw EMovanta(u"Ocorreu um erro durante a gravação da requisição de autorização de venda:\r"_s +
                       QString::fromUtf8(e.what()));
    }
    IVisaoPDVEnc& v = m_.Visao();
    v.DefinirTexto(receber ? u"LbSenhaRec"_s : u"LbSenhaProp"_s,
                   u"Código de liberação : "_s + requisicaoLiberacao::Numero(NumLiberacao) +
                       u"\rInforme ao gerente"_s);
    if (v.PaginaAtiva() == u"TabReceber"_s && v.Visivel(u"SenhaLibRec"_s) && v.Habilitado(u"SenhaLibRec"_s))
        v.Focar(u"SenhaLibRec"_s);
}

// Builds the text from both screens: seller, customer, order date and discounts come from the
// counter screen, payment term, receivable and proposal values from the closing. It must run with
// NumLiberacao already set.
QString TLiberacoesPDVEnc::FMontaDadosRequis()
{
    IVisaoPDVEnc& v = m_.Visao();
    IVisaoLanca& lanca = m_.VisaoLanca();
    QStringList l;
    l << u"Pedido......: "_s + requisicaoLiberacao::Numero(NumLiberacao);
    l << u"Usuário.....: "_s + ValoresLogin().UsuarioLogado;
    l << QString();
    l << u"Vendedor....: "_s + liberacoesEsquerda(lanca.Texto(u"CodVendedor"_s), 8) + u' ' +
             liberacoesEsquerda(lanca.Texto(u"MostraVendedor"_s), 50);
    l << u"Data Pedido.: "_s + liberacoesEsquerda(lanca.Texto(u"DataPedido"_s), 8) + u' ';
    const QString cliente = lanca.Texto(u"CodCliente"_s).trimmed();
    l << u"Cliente.....: "_s + liberacoesEsquerda(lanca.Texto(u"CodCliente"_s), 8) + u' ' +
             liberacoesEsquerda(lanca.Texto(u"MostraCliente"_s), 50);
    l << QString() << u"Itens do Pedido:"_s << QString();
    const QString cabecalho = liberacoesEsquerda(u"Código"_s, 6) + u"  "_s +
                              liberacoesEsquerda(u"Descrição"_s, 30) + u"  "_s + liberacoesDireita(u"Und"_s, 3) +
                              u"  "_s + liberacoesDireita(u"Grade"_s, 4) + u"  "_s +
                              liberacoesDireita(u"Qtde"_s, 5) + u"  "_s + liberacoesDireita(u"Preço"_s, 5) +
                              u"  "_s + liberacoesDireita(u"Tot.Prod."_s, 9) + u' ' +
                              liberacoesEsquerda(u"Ref."_s, 20);
    l << cabecalho << QString(cabecalho.size(), u'-');
    // The item grid: code, description, unit, quantity, price, discount
    // and item total; it keeps no grade nor reference.
    const QList<QStringList>& grade = m_.Lancamento().Grade();
    // Row 0 is left out, and so are rows without a description. value() gives an empty text for a
    // column the row lacks, so a short row prints blanks instead of failing.
    for (int r = 1; r < grade.size(); ++r) {
        const QStringList& c = grade[r];
        if (c.value(1).trimmed().isEmpty())
            continue;
        // Unit, gap and blank grade take 2 + 2 + 5 = 9 characters, as the heading's 3 + 2 + 4 do,
        // which keeps the quantity under its heading. Column 5, the discount, is not printed. A
        // description over 30 characters pushes the rest of its row to the right.
        l << liberacoesEsquerda(c.value(0), 6) + u"  "_s + liberacoesEsquerda(c.value(1), 30) + u"  "_s +
                 liberacoesDireita(c.value(2), 2) + u"  "_s + liberacoesDireita(QString(), 5) + u"  "_s +
                 liberacoesDireita(c.value(3), 5) + u"  "_s + liberacoesDireita(c.value(4), 5) + u"  "_s +
                 liberacoesDireita(c.value(6), 10) + u' ' + liberacoesEsquerda(QString(), 20);
    }
    l << QString();
    l << u"Desconto Vlr...:"_s + u"        "_s + liberacoesValor(liberacoesNumero(lanca.Texto(u"DescVrl"_s)));
    l << u"% Desconto.....:"_s + u"        "_s + liberacoesValor(liberacoesNumero(lanca.Texto(u"Desconto"_s)));
    l << QString();
    l << u"Prazo.......:           "_s + liberacoesEsquerda(v.Texto(u"CodPrazo"_s), 3) + u' ' +
             liberacoesEsquerda(v.Texto(u"MostraPrazo"_s), 30);
    l << u"Vlr. receber.......:"_s + u"    "_s + liberacoesEsquerda(v.Texto(u"ValorRec"_s), 10);
    // Without a customer the credit limit line is left out, while the open and overdue lines below
    // still print the values a new TEmAberto holds.
    TConsultasLiberacoesPDVEnc::TEmAberto aberto;
    if (!cliente.isEmpty()) {
        // The first value is the customer's whole limit; the second, unused here, is what remains
        // of it.
        const double limite = TClienteDao(m_.Conexao()).CreditoDisponivel(sessaoAtual::codigoFilial(), cliente).first;
        l << u"Limite de Crédito .:"_s + u"    "_s + liberacoesEsquerda(formatoBR::numero(limite, 2, false), 10);
        aberto = TConsultasLiberacoesPDVEnc(m_.Conexao())
                     .EmAberto(cliente, formatoBR::lerData(ValoresLogin().DataMovimento));
    }
    // Up to 15 significant digits and no fixed decimals: 1234.5 becomes 1234,5 and 100 stays 100,
    // unlike the two-decimal limit above.
    const auto texto = [](double Valor) { return QString::number(Valor, 'g', 15).replace(u'.', u','); };
    l << u"Valor em Aberto....:"_s + u"    "_s + liberacoesEsquerda(texto(aberto.Aberto), 10);
    l << u"Total em Atraso....:"_s + u"    "_s + liberacoesEsquerda(texto(aberto.Atraso), 10);
    l << QString() << u"Proposta:"_s << QString();
    l << u"Vlr. Proposta......: "_s + liberacoesDireita(v.Texto(u"VlrProposta"_s), 10) + u' ';
    l << u"Vlr. Pedido........: "_s + liberacoesDireita(v.Texto(u"VlrPedido"_s), 10) + u' ';
    l << u"Vlr. Diferença.....: "_s + liberacoesDireita(v.Texto(u"VlrDiferencaP"_s), 10) + u' ';
    l << u"Desconto ..........: "_s + liberacoesDireita(v.Texto(u"PercDescontoP"_s), 10) + u' ';
    l << QString();
    return l.join(u"\r\n"_s);
}

void TLiberacoesPDVEnc::ChecaLibRemota()
{
    if (!LiberadoRemoto)
        return;
    // Disarmed before the checks, so each early return below leaves the flag false and only an
    // approval found sets it again.
    LiberadoRemoto = false;
    // Without a release password configured (both empty) nothing is looked
    // for.
    if (SenhaLiberacaoConfere(m_.Visao().Texto(u"SenhaLib"_s)))
        return;
    // The approval of this branch's pending request for its reason, as the
    // manager's station committed it; the check reads in a transaction of
    // its own and ends nobody's run.
    if (!requisicaoLiberacao::Aprovada(m_.Conexao(), NumLiberacao, requisicaoLiberacao::kTipoBalcao,
                                       sessaoAtual::codigoFilial(), CodSenha))
        return;
    LiberadoRemoto = true;
    CodSenha.clear();
}

void TLiberacoesPDVEnc::PSenhaLibRec()
{
    IVisaoPDVEnc& v = m_.Visao();
    LiberadoRemoto = true;
    ChecaLibRemota();
    if (LiberadoRemoto) {
        // An approval is turned into the password itself, so the one comparison below serves both
        // ways of release, and TMotorParLanc::BtOkClick, which reads the same field, accepts it
        // too.
        v.DefinirTexto(u"SenhaLibRec"_s, SenhaLiberacao());
        CodSenha.clear();
    }
    if (!SenhaLiberacaoConfere(v.Texto(u"SenhaLibRec"_s))) {
        TMessageUtil::MostrarAlerta(u"Senha inválida."_s);
        v.DefinirTexto(u"SenhaLibRec"_s, {});
        v.Focar(u"SenhaLibRec"_s);
        return;
    }
    v.Clicar(u"BtOkRec"_s);
}

// Emptying the two request flags is what lets each page ask again; dropping the number and the
// reason detaches the screen from the earlier request.
void TLiberacoesPDVEnc::Limpar()
{
    NumLiberacao = -1;
    CodSenha.clear();
    LiberadoRemoto = false;
    SolicitouLiberacaoReceber.clear();
    SolicitouLiberacaoProposta.clear();
}
