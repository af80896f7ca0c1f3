#pragma once

#include "invoicing/issuing/transport/screens/frm_mv_abast.h"

// The issuing form's modal windows together with the data dialogs of this
// folder; registered in place of the issuing form's own set at start-up.
class TDialogosInvoicingFatura : public TDialogosTelaFatura {
public:
    static void Registrar();

    void TFDadosClienteAv(const QString& CodOperacao, const QString& CodCliente, bool SomenteConsulta,
                          TVendaNF& Documento) override;
    void ConfiguraObservacoesNF() override;
    void PrevisaoImpostos(TVendaNF& Documento) override;
    void VisualizarDanfePrevia(TVendaNF& Documento) override;
    void AssociarCertificado() override;
    std::optional<TRetencoesimpostosprodutos> InformarRetencoesImpostos(
        const std::optional<TRetencoesimpostosprodutos>& Retencoes, TVendaNF* Venda, const TCliente* Cliente,
        double ValorNota, double Reservado, double AliqIRRFCidade) override;
    void InformarDeducoesISS(const QList<TVendaNF*>& Vendas) override;
    void AlertaAliquotaISS(const QString& Modo) override;
    bool ImpressoraPadraoNFe() override;
    std::shared_ptr<TInfoImportacaoNFE> InformarImportacaoNFE(TSQLConnection* Conexao,
                                                              std::shared_ptr<TInfoImportacaoNFE> Dados) override;
};
