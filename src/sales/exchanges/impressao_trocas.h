#pragma once

#include "core/funcoes/registro.h"
#include "sales/exchanges/leiautes_impressao_trocas.h"

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// Where the PDF export of an exchange printout goes: the file chosen for
// the name offered, empty when the user gave up. The exchange entry screen
// fills it when it is built.
struct TArquivoPdfTrocas : FuncaoRegistrada<QString(const QString& NomeSugerido)> {};

// The exchange receipt (70 mm roll) and the landscape and half-sheet listings.
class TImpressaoTrocas {
public:
    explicit TImpressaoTrocas(TMotorLancamentoTrocas& Motor);
    ~TImpressaoTrocas();

    // --- called by the other topics
    void PImprimeComprovante(const TTroca_cab& Troca, bool Reimpressao);
    void PImprimeListagem(const TTroca_cab& Troca);
    void PImprimeListagemMeiaFolha(const TTroca_cab& Troca);
    // Print mode: what to print again for the stored exchange, with the
    // reprint permission or a release.
    void PReimprimeTroca();

    // Whether the exchange gave the customer a credit (a CREDITOS row of
    // the branch, the exchange's number and the customer).
    bool FTrocaGerouCredito(const QString& CodEmpresa, const QString& IdTroca, const QString& CodCliente);
    // The pages of the last printout shown (what its PDF export writes).
    const impressaoTrocas::TPaginas& UltimaImpressao() const { return ultima_; }

private:
    bool FAutorizaReimpressao(QString& Usuario);
    impressaoTrocas::TVariaveisListagem PVariaveisListagem(const TTroca_cab& Troca);
    void PSeparaLotesSeries();
    void imprimirListagem(const TTroca_cab& Troca, bool MeiaFolha);
    QList<impressaoTrocas::TLinha> linhas();
    // The receivable reference of an origin document: empty when none.
    QString referenciaRecebimento(const QString& Tipo, const QString& Documento, const QString& CodEmpresa,
                                  const QString& CodCliente);
    void mostrar(const QString& Titulo, const QString& Arquivo);

    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
    QList<impressaoTrocas::TSerie> series_;
    QList<impressaoTrocas::TLote> lotes_;
    impressaoTrocas::TPaginas ultima_;
};
