#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

// The modal windows of the entry form that this program has: each call
// shows the window through the dialog runner and hands back its answer.
class TDialogosTelaDigEmNf : public IDialogosDigEmNf {
public:
    // Registers the one instance for the engine.
    static void Registrar();

    QString PesquisaCliente() override;
    QString DestinoImpressao(const QString& OpcaoMenu) override;
    void SenhaBiometrica(const QString& CodCliente) override;
    bool SenhaAlcada() override;
    int PesquisaProjeto() override;
    bool FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor) override;
    void ConfigurarNumeracaoNF(IFormularioDigitacaoNF& Formulario) override;
    void LancaLote(IDigitacaoNotaLotes& Nota, const TAberturaLancaLote& Abertura) override;
    void BaixaLotesConsignacao(TEscolhaLotesDigEmNf& Lotes, const QString& Produto, bool Editavel) override;
    void DevEntSeriais(QList<TSerialSelecionado>& Seriais, const TAberturaSeriais& Abertura) override;
    bool ReservaSeriais(QList<TSerialSelecionado>& Seriais, const TAberturaReservaSeriais& Abertura) override;
    std::unique_ptr<lotesSelecionados::TColProdsLotes> InformaLotesImportados(IDigitacaoNotaLotes& Nota) override;
    std::shared_ptr<TColItens> DetalhamentoDeKit(std::unique_ptr<TKitcab>& Kit, const TAberturaKit& Abertura) override;
    std::optional<QList<TComponenteKit>> AlteraKit(const QString& CodKit, const QList<TComponenteKit>& Componentes,
                                                   bool Editavel) override;
    bool Medidas(const QString& Unidade, double& Pecas, double& Comprimento, double& Largura,
                 double& Espessura) override;
    bool ControleReceituario(QList<TReceituarioItem>& Lista) override;
    // Through the exchange screens' registered window.
    void LancamentoDeTrocas() override;
    // Through the sale closing's registered dialog.
    bool InconsistenciasDescontoGrupo(const TColProdutoSimplificado& Itens) override;
};
