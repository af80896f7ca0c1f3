#pragma once

#include "core/screens/dialogo_teclas.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"

#include <QList>
#include <optional>

class QPushButton;
class QToolButton;
class TCliente;
class TNumEdit;
class TVendaNF;

// "Informa Valores de Retenção de Impostos": the IRRF, INSS, CSLL, PIS and
// COFINS a customer withholds on a goods invoice, each a rate, a base and
// the withheld value kept consistent in both directions. Opens with the
// retentions given or the ones proposed for the customer.
class TFrmInfRetImpostos : public TDialogoTeclas {
    Q_OBJECT
public:
    // Shows the dialog for the sale and its customer. The retentions to
    // keep after OK (none when nothing is withheld); Retencoes unchanged
    // when the clerk leaves otherwise, or when there is no sale or customer.
    static std::optional<TRetencoesimpostosprodutos> InformarRetencoes(
        const std::optional<TRetencoesimpostosprodutos>& Retencoes, TVendaNF* Venda, const TCliente* Cliente,
        double ValorNota, double Reservado, double AliqIRRFCidade);

    explicit TFrmInfRetImpostos(double TotalNF, QWidget* Dono = nullptr);

    // The edits of one tax: rate, base, value and which of rate and value
    // the clerk typed last (that one drives the other).
    struct TCamposImposto {
        QString Nome;
        TNumEdit* Aliq = nullptr;
        TNumEdit* Base = nullptr;
        TNumEdit* Vlr = nullptr;
        bool ValorDirige = false;
        bool AliquotaDirige = false;
    };

    void Escreve(const TRetencoesimpostosprodutos& Retencoes);
    TRetencoesimpostosprodutos Le() const;
    const std::optional<TRetencoesimpostosprodutos>& Resultado() const { return resultado_; }

    TCamposImposto Irrf, Inss, Csll, Pis, Cofins;
    TNumEdit* edtTotalRetencoes;
    QToolButton* btnInformacao;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnLimpar;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QList<TCamposImposto*> impostos();
    void atualizaTotal();
    void confirma();
    void limpa();

    double totalNF_;
    std::optional<TRetencoesimpostosprodutos> resultado_;
};
