#pragma once

#include <optional>

// The return processor of the standard city: it reads the city's answers
// that the transmitter stored with their batch (COMPLNFSE.RETORNOXML) and
// records their outcome. So far: the batch send and batch situation answers,
// and the check of the ISS rate the city applied to each NFS-e of a sent
// batch against the invoice's items, which also brings the service list's
// rate in step with the city.

#include "core/conexao/transacoes.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/log/log.h"
#include "nfse/engine/processing/processa_nfse.h"

#include <QDate>
#include <QString>
#include <vector>

// One issued NFS-e as the rate check takes it.
struct TRNota {
    QString NumeroNfse;
    QString NumeroRps;
    QString CodigoMunicipio;
    // The percentage (the answer's fraction x 100); 0 when the answer has none.
    double Aliquota = 0;
    // The city's service code, nine digits.
    QString CodigoAtividade;
};
using TRNotaList = std::vector<TRNota>;

// A message's text as the error list keeps it: accents and special signs
// removed.
QString semAcentosNFSe(const QString& Texto);

// An NFS-e of a batch tied to receivables, as its order and invoice take
// it: amounts as the city wrote them (a decimal point), dates as dates.
struct TNFSeDocumento {
    QString NumeroRps;
    QString SerieRps;
    QString TipoRps;
    QDate Data;
    QDate DataRps;
    QString ValorServicos;
    QString ValorLiquido;
    QString ValorIr;
    QString ValorPis;
    QString ValorCofins;
    QString ValorCsll;
    int IssRetido = 0;
    QString Discriminacao;
    QString OutrasInformacoes;
    // The city's own ISS rate (a percentage) and value, where its answer
    // gives them (ABRASF 2.04); otherwise the service list's rate applies.
    std::optional<double> Aliquota;
    std::optional<double> ValorIss;
};

// How the order and invoice writer takes the NFS-e of one call.
struct TGravacaoNFSeDocumento {
    // The batch whose RPS rows are read and written; 0: any batch.
    int Lote = 0;
    // An NFS-e found by its RPS: the service's description and the PIS,
    // COFINS and CSLL withheld count only for a service value above 0 (a
    // lower value counting as 0), the ISS rate comes from the municipality
    // of the setting MunicipioNFSeConsultaRps, and a failure of the
    // approximate-tax text undoes the invoice instead of being shown.
    bool ConsultaPorRps = false;
};

class TClassProcessaNFSeBH : public TClassProcessaNFSe {
public:
    using TClassProcessaNFSe::TClassProcessaNFSe;

    // The batch is sent (status 2, committed first) and its protocol stored;
    // the city's messages become the batch's error list (status 3), raised
    // unless the batch is tied to a document.
    void PProcessaRetornoEnvioLoteRPS(int Lote);
    // Without messages the city's situation becomes the batch's status;
    // messages become its error list, never raised.
    void PProcessaRetornoConsSit(int Lote);
    // The synchronous send of a small batch: protocol, then both message
    // lists (kept together), or its NFS-e stored (status 5).
    void PProcessaRetornoEnvioRPS(int Lote);
    // The batch query: the batch list's messages replace the general ones;
    // without messages its NFS-e are stored (status 5).
    void PProcessaRetornoConsLote(int Lote);
    // Each NFS-e's number and code with its RPS rows, its number with the
    // invoice, the invoice queued; then the list with the batch and the
    // stored answer emptied. In the caller's transaction; the texts stored
    // are the city's, as received.
    template <class ListaNfse>
    void PGravaNFSE(int Lote, const ListaNfse& Lista);
    // The city's answer file to a cancellation: cancelled (status 6, the
    // answer kept, the cancellation queued) without messages or with the
    // message "E79"; otherwise the messages are raised.
    void PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                          const QString& ArquivoRetorno, const QString& SerieNF);

    // The NFS-e of a list's text, read on a copy so that the stored texts
    // stay the city's.
    static std::vector<TNFSeDocumento> NFSeDocumentos(const QString& XmlLista);
    // One billed service order (type "51") per NFS-e of a batch tied to
    // receivables, with the receivable's integration codes, the batch row
    // pointed at it; in the caller's transaction.
    void PGravaPedidoNFSe(const std::vector<TNFSeDocumento>& Notas, const TGravacaoNFSeDocumento& Opcoes = {});
    // The invoice of each such order, its item and its approximate-tax
    // text, the receivable and its complements moved from the duplicate to
    // the invoice, the header's discount spread over the item; in the
    // caller's transaction.
    void PGravaNotaNFSe(const std::vector<TNFSeDocumento>& Notas, const TGravacaoNFSeDocumento& Opcoes = {});

    // Each message's code, " - ", its text without accents and a carriage
    // return.
    template <class Lista>
    static QString ListaErros(const Lista& Mensagens);

    // Mensagem: empty when every rate matches or there is nothing to compare,
    // else "A alíquota de ISS referente ao código da atividade de NFSe vigente
    // difere do cadastro no sistema.". Rates compare at four decimals. Writes
    // LISTASERVICOSNFSE.ALIQUOTAISS in the caller's transaction and the
    // stored list's copy beside the branch's XML files.
    void PVerificaAliquotaISS(const QString& CodEmpresa, int Lote, QString& Mensagem);

protected:
    // The stored list of the batch's NFS-e copied beside the branch's XML
    // files (its path; empty when there is none) and the batch's RPS count.
    QString CopiaListaGerada(const QString& CodEmpresa, int Lote, int& Quantidade);
    // Each NFS-e with a rate and an activity: the service list takes the
    // city's rate; false when an invoice item's rate differs, at four
    // decimals.
    bool ConfereAliquotas(const TRNotaList& Notas, int Lote);
    void gravaNFSeDoRPS(const QString& NumeroNFSe, const QString& CodigoVerificacao, const QString& NumeroRPS,
                        const QString& SerieRPS, const QString& TipoRPS, const QString& Xml);
    // LimpaErros: the batch's former error list goes too (ABRASF 2.04).
    void fechaListaDoLote(int Lote, const QString& XmlLista, bool LimpaErros = false);
    // The stored answer of the batch; Erro when the batch has no row.
    QString RetornoArmazenado(int Lote, const QString& Erro) const;

private:
    // Stores the NFS-e of a list in one transaction (status 5), after the
    // order and invoice of a batch tied to a document.
    template <class ListaNfse>
    // Rotulo, when given, starts the log lines of the steps.
    void gravaNFSeDoLote(int Lote, const ListaNfse& Lista, bool Vinculado, const QString& Rotulo = {});
    void FAtualizaAliquotaAtividade(const QString& CodigoAtividade, const QString& CodigoMunicipio, double Aliquota);
    // The ISS rate (a percentage) of the orders and invoices of batches
    // tied to receivables (or of an NFS-e found by its RPS): the service
    // list's entry for the installation's municipality; 0 without one.
    double aliquotaNFSeDocumento(bool ConsultaPorRps) const;
    bool FAliquotaNotaConfere(const QString& NumeroNfse, const QString& NumeroRps, int Lote, double Aliquota);
    // Old text, " | " and the new text in the invoice's DADOSADIC. A failure
    // gives "Erro ao gravar incremento dos dados adicionais: " and the
    // reason: raised with Levanta, else shown, the invoice keeping its text.
    void PIncrementaDadosAdicionais(const QString& NumNF, const QString& Texto, const QString& Serie, bool Levanta);
    // The approximate-tax sentence of the service item of that value.
    QString tributosAproximadosNFSe(double Valor);
};

template <class Lista>
QString TClassProcessaNFSeBH::ListaErros(const Lista& Mensagens)
{
    QString texto;
    for (int i = 0; i < Mensagens.Count(); ++i) {
        const auto m = Mensagens.Get_Item(i);
        texto += m->Get_Codigo() + QStringLiteral(" - ") + semAcentosNFSe(m->Get_Mensagem()) + QLatin1Char('\r');
    }
    return texto;
}

template <class ListaNfse>
void TClassProcessaNFSeBH::PGravaNFSE(int Lote, const ListaNfse& Lista)
{
    // The texts are taken before any read, which would add absent members.
    const QString xmlLista = Lista.XML();
    for (int i = 0; i < Lista.Count(); ++i) {
        const auto comp = Lista.Get_Item(i);
        const QString xml = comp->XML();
        const auto inf = comp->Get_Nfse()->Get_InfNfse();
        const auto rps = inf->Get_IdentificacaoRps();
        gravaNFSeDoRPS(inf->Get_Numero(), inf->Get_CodigoVerificacao(), rps->Get_Numero(), rps->Get_Serie(),
                       QString::number(rps->Get_Tipo()), xml);
    }
    fechaListaDoLote(Lote, xmlLista);
}

template <class ListaNfse>
void TClassProcessaNFSeBH::gravaNFSeDoLote(int Lote, const ListaNfse& Lista, bool Vinculado, const QString& Rotulo)
{
    const auto registra = [&](const QString& Passo) {
        if (!Rotulo.isEmpty())
            GetLog()->Info(this, Rotulo.arg(Lote) + Passo);
    };
    try {
        // One transaction for the whole answer: the orders and invoices of
        // a batch tied to receivables, then the numbers and status 5.
        PIniciaTransacao(Conexao, 1);
        if (Vinculado) {
            const std::vector<TNFSeDocumento> notas = NFSeDocumentos(Lista.XML());
            PGravaPedidoNFSe(notas);
            PGravaNotaNFSe(notas);
        }
        registra(QStringLiteral(", PGravaNFSE"));
        PGravaNFSE(Lote, Lista);
        registra(QStringLiteral(", PAtualizaStatus"));
        AtualizaStatusRPS(Lote, 0, QString(), QString(), 5, false);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + MensagemDe(e));
    }
}
