// The electronic-invoice side of the billing cancellation: the reason the
// authority accepts, whether the NF-e may be cancelled, the service status.
#include "sales/cancelform/motor_canc_fat.h"

#include "core/funcoes/relogio.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/rotinas_maquina.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "nfe/exchange/evento_nfe.h"
#include "nfse/engine/component/nfse_acbr_controller.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "sales/cancelform/consultas_canc_fat.h"

using configuracoesFiscais::PRetornaUFContingenciaSVC;
using namespace Qt::Literals::StringLiterals;

// Series D, in either case, is never electronic. Otherwise the answer is yes unless service
// invoices are in use and the operation is a service: with UtilizaNFSe and OperacaoServico both
// true, series 1 gives false, and with either one false it gives true.
bool TMotorCancFat::FNotaEletronica(const QString& Serie)
{
    if (!UtilizaNFe)
        return false;
    if (Serie.toUpper() == u"D"_s)
        return false;
    return !UtilizaNFSe || !OperacaoServico;
}

void TMotorCancFat::PDesabilitaMotivo()
{
    visao_.Habilitar(u"Motivo"_s, false);
    visao_.Habilitar(u"lblMotivo"_s, false);
}

void TMotorCancFat::PHabilitaMotivo(bool EhNFe)
{
    // Switched off before the reads below, so that the field stays off if one of them throws.
    PDesabilitaMotivo();
    const TDadosNota n = PRetornaNumeroSerie();
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    // One condition is enough and the chain stops at the first that holds, so the later reads, and
    // the alert FNotaIntegradaG2KA may show, are skipped when they cannot change the answer. The
    // limit "> 5" has to agree with the "< 6" in FValidaMotivoServico, or a reason could be
    // demanded in a disabled field.
    const bool habilita = (EhNFe && FExisteNFe(filial(), n.NumNf, n.Serie)) || UtilizaREDF || FPrefeituraCampinas()
                          || FNotaIntegradaG2KA() || RetornaPrefeitura() > 5
                          || (paracad && paracad->GetAuditoriaCancelamento());
    visao_.Habilitar(u"Motivo"_s, habilita);
    visao_.Habilitar(u"lblMotivo"_s, habilita);
}

bool TMotorCancFat::FExisteNFe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    if (!UtilizaNFe)
        return false;
    // PRetornaDadosNFe reports "no NF-e" as a blank pair, so both parts have to be filled.
    const TDadosNota e = PRetornaDadosNFe(CodEmpresa, NumNf, Serie);
    return !e.NumNf.isEmpty() && !e.Serie.isEmpty();
}

int TMotorCancFat::RetornaPrefeitura() { return TNFSEACBRController(conexao_).RetornaPrefeitura(); }

bool TMotorCancFat::FPrefeituraCampinas() { return RetornaPrefeitura() == 3; }

bool TMotorCancFat::FNotaIntegradaG2KA()
{
    try {
        // The branch's integration switch first: without it the service
        // invoices' batch rows need not be read.
        const auto paranfse = TParametrosBO::getInstancia(conexao_)->RetornaParanfse();
        if (!paranfse || paranfse->GetIntegg2ka() != u"S"_s)
            return false;
        TConsultasCancFat consultas(conexao_);
        // With both fields open for typing, the invoice identifies the billing; otherwise the
        // order on the screen does.
        if (visao_.Habilitado(u"NumNf"_s) && visao_.Habilitado(u"Serie"_s))
            return consultas.LoteDaNota(filial(), texto(u"NumNf"_s), texto(u"Serie"_s));
        return consultas.LoteDoPedido(filial(), texto(u"TipoPedido"_s), texto(u"CodPedido"_s));
    } catch (const std::exception& e) {
        // A failed read is shown and then counts as "not integrated", so the caller goes on with
        // its other conditions instead of stopping.
        TMessageUtil::MostrarAlerta(u"Houve um erro ao realizar cancelamento da Nota/Pedido, motivo: "_s
                                    + MensagemDe(e));
        return false;
    }
}

TMotorCancFat::TDadosNota TMotorCancFat::PRetornaDadosNFe(const QString& CodEmpresa, const QString& NumNf,
                                                          const QString& Serie)
{
    // An invoice with a complement of its own is the NF-e; the texts are trimmed for the look-up
    // only and go back as they came.
    if (TComplnfeDao(conexao_).ExisteComplemento(CodEmpresa, Serie.trimmed(), NumNf.trimmed()))
        return {NumNf, Serie};
    TConsultasCancFat consultas(conexao_);
    // Otherwise the NF-e may be another invoice that bills one of the same orders, and the first
    // one found wins. Each entry holds order branch, type and code in that order, hence the
    // indexes 2, 1, 0. The NF-e is sought in the screen's branch, not in CodEmpresa.
    for (const QStringList& pedido : TNfepediDao(conexao_).PedidosDaNota(NumNf, Serie, CodEmpresa))
        if (const auto nota = consultas.NotaDoPedido(pedido[2], pedido[1], pedido[0], filial()))
            return {nota->first, nota->second};
    return {};
}

bool TMotorCancFat::FValidaNFeCancelavel(const QString& CodEmpresa, const QString& Serie, const QString& NumNf)
{
    if (!UtilizaNFe)
        return true;
    // The list holds the access key, the protocol number and the status, in that order. The key is
    // tested first, so a rejected invoice (status R) without a key gets the message about the key,
    // and only one with a key but no protocol gets the one about rejection.
    const auto nfe = TComplnfeDao(conexao_).ChaveProtocoloStatus(NumNf, Serie, CodEmpresa);
    QString sufixo;
    if (!nfe)
        sufixo = u", pois não possui chave de acesso e número de protocolo."_s;
    else if (nfe->at(0).trimmed().isEmpty())
        sufixo = u", pois não possui chave de acesso."_s;
    else if (nfe->at(1).trimmed().isEmpty())
        sufixo = nfe->at(2).trimmed() == u"R"_s
                     ? u", pois está rejeitada e não possui número de protocolo."_s
                     : u", pois não possui número de protocolo."_s;
    else
        return true;
    TMessageUtil::MostrarAlerta(u"Nota fiscal eletrônica não pode ser cancelada"_s + sufixo);
    return false;
}

QString TMotorCancFat::PConsultaStatusSefaz(const QString& NumNf, const QString& Serie)
{
    IServicosNFeCancFat& nfe = Registro<IServicosNFeCancFat>::exigido();
    QString url;
    // The address stays empty unless the invoice was issued in SVC contingency; only then is it
    // looked up for the contingency's state.
    if (nfe.FNotaEmContingenciaSVC(conexao_, NumNf, filial(), Serie)) {
        const auto paranfe = TParametrosBO::getInstancia(conexao_)->RetornaParanfe(filial());
        QString uf;
        // Fills uf, so it has to run before the address is asked for.
        PRetornaUFContingenciaSVC(filial(), conexao_, uf);
        url = nfe.PRetornaURLWebService(uf, u"1"_s, paranfe ? paranfe->GetTipoambiente() : QString(),
                                        paranfe ? paranfe->GetVersaolayout() : QString());
    }
    return nfe.FConsultaStatusServico(conexao_, relogio::agora().toString(u"ddMMyyyyhhmmss"_s), url, filial());
}

bool TMotorCancFat::FSerieContingencia(const QString& Serie)
{
    // With both order fields blank, series 900 gives true; 90 is too short, and 900 with an order
    // code filled in gives false.
    return Serie.size() >= 3 && Serie.startsWith(u'9') && texto(u"CodPedido"_s).isEmpty()
           && texto(u"TipoPedido"_s).isEmpty();
}

bool TMotorCancFat::FValidaMotivoServico()
{
    const QString motivo = texto(u"Motivo"_s).trimmed();
    // The trimmed text is put back on the screen, so the length checked here is that of the text
    // FCancelaFaturamento later receives.
    define(u"Motivo"_s, motivo);
    if (!FPrefeituraCampinas() && RetornaPrefeitura() < 6)
        return true;
    QString erro;
    // Accepted lengths are 16 to 80: 15 characters fail here, 81 fail in the next test.
    if (motivo.size() <= 15)
        erro = u"O motivo de cancelamento deverá ter mais de 15 caracteres."_s;
    else if (motivo.size() >= 81)
        erro = u"O motivo de cancelamento deverá ter no máximo 80 caracteres."_s;
    else
        return true;
    TMessageUtil::MostrarAlerta(erro);
    visao_.Focar(u"Motivo"_s);
    return false;
}

bool TMotorCancFat::FValidaParteNFe(const TDadosNota& N, TDadosNota& E)
{
    // E is filled before any of the tests, because the caller hands it on to PExecutaCancelamento
    // even when this method returns true early.
    E = PRetornaDadosNFe(filial(), N.NumNf, N.Serie);
    GetLogArquivo()->Info(this, u"Retornando dados da NF-e"_s);
    if (E.Serie.isEmpty())
        return true;
    // Only a type 51 order, or a billing with number and series on the screen, goes through the
    // NF-e checks; another order with either field blank passes without them, unless UtilizaREDF
    // is on.
    const bool ehNFe = FNotaEletronica(N.Serie)
                       && (texto(u"TipoPedido"_s) == u"51"_s
                           || (!texto(u"NumNf"_s).isEmpty() && !texto(u"Serie"_s).isEmpty()));
    if (!ehNFe && !UtilizaREDF)
        return true;
    if (!FValidaNFeCancelavel(filial(), E.Serie, E.NumNf))
        return false;
    if (texto(u"Motivo"_s).trimmed().size() <= 15) {
        TMessageUtil::MostrarAlerta(u"O motivo de cancelamento deverá ter mais de 15 caracteres."_s);
        visao_.Focar(u"Motivo"_s);
        return false;
    }
    if (UtilizaREDF)
        return true;
    IServicosNFeCancFat& nfe = Registro<IServicosNFeCancFat>::exigido();
    const QString s = PConsultaStatusSefaz(E.NumNf, E.Serie);
    // A blank answer means the service reported nothing that stands in the way.
    if (s.isEmpty())
        return true;
    // The 16 is the length of "SVC desabilitada", so only the start of the answer has to match. In
    // both cases the contingency is of no use, so it is turned off and the cancellation goes on.
    // The missing-directory text counts only for an invoice that really is in contingency.
    if (s.left(16) == u"SVC desabilitada"_s
        || (s.contains(u"não encontrado no diretório"_s) && nfe.FNotaEmContingenciaSVC(conexao_, E.NumNf, filial(), E.Serie))) {
        nfe.DesligaContingenciaSVC();
        return true;
    }
    // Any other answer stops the cancellation; it is shown and logged, and the focus goes to BtOk
    // so the user can try again.
    TMessageUtil::MostrarInformacao(s);
    gravaCancFat(E);
    visao_.Focar(u"BtOk"_s);
    return false;
}

void TMotorCancFat::gravaCancFat(const TDadosNota& E)
{
    // On the screen's own attachment, kept whatever becomes of the run.
    conexao_->ExecutarEmTransacaoPropria([&] {
        TSQLQuery q(conexao_);
        // The log key is branch, number and series run together: branch 01, number 123 and series
        // 1 give 011231.
        PGravaMovLogDbx(u"CANCFAT"_s, filial() + E.NumNf + E.Serie, {}, q,
                        u"Ocorreu um erro ao fazer o cancelamento da nota: "_s + E.NumNf + u"/"_s + E.Serie);
    });
}

void TMotorCancFat::PVerificaFusoHorario()
{
    if (!UtilizaNFe)
        return;
    if (TFuncoesUTC::FusoBrasilia())
        return;
    TMessageUtil::MostrarAlerta(u"Configuração do fuso horário do Windows difere do padrão GMT -03:00 Brasília."_s);
}

void TMotorCancFat::PAvisaHorarioVerao()
{
    if (FHorarioVerao())
        return;
    TParametrosBO* parametros = TParametrosBO::getInstancia(conexao_);
    const auto ultimo = parametros->BuscaParaDiv(u"DATAMSGHORARIOVERAO"_s);
    const QDate hoje = relogio::hoje();
    // Shows the notice at most once a day: with the 10th stored, it stays silent on the 10th and
    // returns on the 11th. A stored date later than today keeps it silent as well.
    if (ultimo && ultimo->GetCampoDate().isValid() && hoje <= ultimo->GetCampoDate().date())
        return;
    TMessageUtil::MostrarAlerta(
        u"  Para um correto processamento da NF-e, o relógio do Windows deve ser configurado para \"Ajustar        \r"
        "  automaticamente o relógio para horário de verão\". Para sanar o problema, siga as orientações abaixo.  "
        "\r\r- Clique sobre o relógio do Windows com o botão direito do Mouse e acesse a opção:                      "
        "\r  \"Ajustar Data/Hora\"                                                                                   "
        "\r- Na tela de configuração de Data/hora, clique sobre o botão \"Alterar fuso horário...\"                  "
        "\r- Na tela de fuso horário. Marque o parametro \"Ajustar automáticamente o relógio para Horário de Verão\"."
        "\r- Clique em Ok nas telas para confirmar as alterações."_s);
    // Stored only after the message was shown; the time is midnight because just the date is
    // compared.
    parametros->GravaParaDiv(u"DATAMSGHORARIOVERAO"_s, u"D"_s, QDateTime(hoje, QTime(0, 0)), conexao_);
}
