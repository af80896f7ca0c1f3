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

// The branch register's tax regime and tax defaults: how the regime,
// its detail and the apuration form enable one another, the Simples
// default codes (CST, CSOSN), the DCTF revenue codes of PIS and COFINS, the
// Sintegra series "D" with its CFOP, the "Usar IPI" guard and the check of
// the regime against the logged branch's NF-e settings. Works on the
// register's own controls; adds the ones only these rules use.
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

    // False when the screen is created, true once the cash-regime warning
    // has been shown.
    bool AvisoRegimeCaixaExibido = false;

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
    bool validaCodigoSimples(QLineEdit* Campo, int Digitos, bool (*Existe)(class TCustomConnection*, const QString&),
                             const QString& Mensagem);
    bool validaDCTF(QLineEdit* Campo, QComboBox* Lista, bool DeSaida, const QString& Nome);
    void carregaListaDCTF(QComboBox* Lista, const QString& PisCofins);
    void aviso(const QString& Msg, QWidget* Pagina, QWidget* Campo, bool Limpar);

    TCadFili& f_;
};
