#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/visao_por_controles.h"
#include "registers/taxes/perfil/tributacoes_gerais_perfil.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TNumEdit;

// The group " Tributações gerais " of the tab "Tributações": IPI, exit and
// entry PIS/COFINS, the invoice block and the ICMSUFDest boxes, bound to
// their engine (Motor()). Edits are checked when left with Enter.
//
// The host (the tax-profile form) places the panel on the tab page, hands
// the engine its context (Motor().DefinirContexto) and its classification
// and segment checks (Motor().ValidaClassificacaoSegmento), calls
// Motor().CarregaCSTsIPI() once the database is open, and then every
// other call (show, enable, check, store, clear) goes to Motor(). Build the
// panel inside the form's constructor (after the form's base): it watches
// the keys before the form does, so a failed check keeps Enter.
class TPainelTributacoesGerais : public QGroupBox, public TVisaoPorControles<IVisaoTributacoesGerais> {
    Q_OBJECT
public:
    explicit TPainelTributacoesGerais(QWidget* Pai = nullptr);
    ~TPainelTributacoesGerais() override;

    TTributacoesGeraisPerfil& Motor() { return motor_; }

    TNumEdit* edtAliqIPI;
    QLineEdit* edtCodCSTIPI;
    QComboBox* cmbCSTIPI;
    QCheckBox* chkSTPISSaida;
    QLineEdit* edtCSTPISSaida;
    TNumEdit* edtAliqPisSaida;
    QCheckBox* chkSTCofinsSaida;
    QLineEdit* edtCSTCofinsSaida;
    TNumEdit* edtAliqCofinsSaida;
    QCheckBox* chkSTPISEntrada;
    QLineEdit* edtCSTPISEntrada;
    TNumEdit* edtAliqPISEntrada;
    QCheckBox* chkSTCofinsEntrada;
    QLineEdit* edtCSTCofinsEntrada;
    TNumEdit* edtAliqCofinsEntrada;
    QCheckBox* chkBloqAlteracaoNF;
    QCheckBox* chkAlteraValorTagICMSUFDest;
    QPushButton* btnAjuda;

    // IVisaoTributacoesGerais
    double Valor(const QString& Controle) const override;
    void DefinirValor(const QString& Controle, double Valor) override;
    void DefinirListaCSTIPI(const QList<QPair<QString, QString>>& CodigosDescricoes) override;
    void DefinirChaveCSTIPI(const QString& Codigo) override;
    QString DescricaoCSTIPI() const override;
    void AbrirListaCSTIPI() override;
    void MostrarAbaTributacoes() override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TControlesNomeados controles_;
    TTributacoesGeraisPerfil motor_;
    bool enterNoCSTIPI_ = false;
};
