#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "invoicing/entryform/labels/etiquetas_volume_dig_em_nf.h"

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QTableWidget;
class TMotorDigEmNf;

// "Emissão de Etiquetas de Volume de NF": the panel PEtqVol of the entry
// form in a window of its own, created at each opening. Every slot calls
// the label engine; fields are checked when left with Enter.
class TFEtqVol : public TFrmBasico, public TVisaoPorControles<IVisaoEtiquetasVolume> {
    Q_OBJECT
public:
    TFEtqVol(TMotorDigEmNf& Motor, QWidget* Pai = nullptr);
    ~TFEtqVol() override;

    // BtEtqVolClick: the window prepared and shown modally.
    static void Executar(TMotorDigEmNf& Motor, QWidget* Pai);

    TEtiquetasVolumeDigEmNf& Etiquetas() { return *etiquetas_; }

    // The model buttons read and set "S"/"N" as the check boxes do.
    QString Texto(const QString& Controle) const override;
    void DefinirTexto(const QString& Controle, const QString& Valor) override;
    void AtualizarGrade() override;
    void AtualizarModelos() override;
    void Fechar() override { reject(); }

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void montarTela();
    bool saiDoCampo(const QString& Campo);
    void celulaEditada(int Linha, int Coluna);
    // A refusal raised by the engine is shown in the error box; the window
    // stays open.
    void protegido(const std::function<void()>& Acao);
    bool teclaDaJanela(QKeyEvent* Evento);

    TControlesNomeados controles_;
    std::unique_ptr<TEtiquetasVolumeDigEmNf> etiquetas_;
    QTableWidget* grade_ = nullptr;
    QComboBox* modelos_ = nullptr;
    bool atualizando_ = false;
};
