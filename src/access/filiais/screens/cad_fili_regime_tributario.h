#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCadFili;

// The branch register's tax regime and tax defaults on the screen: how the
// regime, its detail and the apuration form enable one another, the Simples
// default codes (CST, CSOSN), the DCTF revenue codes of PIS and COFINS and
// the Sintegra series "D" with its CFOP. Works on the register's own
// controls and adds the ones only these rules use; the checks themselves
// (the codes, "Usar IPI", the regime against the logged branch's NF-e
// settings) are TChecagensFilial's.
class TRegimeTributarioFilial : public QObject {
    Q_OBJECT
public:
    TRegimeTributarioFilial(TCadFili& Form, QFormLayout* DadosGerais, QFormLayout* Complemento);

    QGroupBox* gbPadraoSimples;
    QLabel* lblPadraoSimples;
    QLabel* lblCst;
    QLabel* lblCsosn;
    QComboBox* dblkcbbMostraDCTFPis;
    QComboBox* dblkcbbMostraDCTFCOFINS;
    QPushButton* btnIcmsIncideDifal;
    QLabel* lblCFOPNotaSerieD;

    void rgRegimeTributClick();
    void rgDetalheRegNormalClick();
    void rgFormaApuracaoClick();
    void PHabilitaPadraoSimples(bool Habilita);
    void PAvisoRegimeCaixa();
    // Each answers passed; DeSaida when run by leaving the field with Enter.
    bool FValidaCstPadrao();
    bool FValidaCsosnPadrao();
    bool FValidaDCTFPis(bool DeSaida);
    bool FValidaDCTFCofins(bool DeSaida);
    bool FPermiteUsarIPI(const QString& CodEmpresa);
    void btnIcmsIncideDifalClick();

    // The check of a field left with Enter; false when the field is not
    // one of these rules'.
    bool TrataSaida(QLineEdit* Campo, bool& Passou);

    // The field-enabling step of include and alter.
    void AoHabilitarCampos();
    // The checks of the confirmation, after the register's own: the
    // regime group, the Simples codes, the DCTF codes and "Usar IPI".
    bool FValidaConfirmacao();
    // After a confirmed include, alter or delete: the warning when the
    // logged branch's regime conflicts with its NF-e settings.
    void PVerificaRegimeNFe();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void carregaListaDCTF(QComboBox* Lista, const QString& PisCofins);

    TCadFili& f_;
};
