#pragma once

#include "core/screens/cadastro_classico.h"

#include <QStringList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCustomConnection;
class TNumEdit;
class TPrintFast;

// The fiscal classifications register ("Cadastro de Classificação
// Fiscal"): a classification's four-character code, which the register
// gives, its NBM and NCM codes, IPI rate, PIS/COFINS withholding and the
// DCTF revenue codes of PIS and COFINS, picked from their lists. A branch
// of Mato Grosso may leave the NBM blank; a classification some product
// uses is never deleted. The register of the older kind (see TCdSegm).
class TFCdClasFi : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFCdClasFi(QWidget* Pai = nullptr);
    ~TFCdClasFi() override;

    QLineEdit* CodClasFis;
    QLineEdit* CodNBM;
    TNumEdit* AliqIPI;
    QLineEdit* CodigoNCM;
    QLineEdit* CodDctfPis;
    QComboBox* MostraDctfPis;
    QLineEdit* CodDctfCofins;
    QComboBox* MostraDctfCofins;
    QGroupBox* PisConf;
    QRadioButton* PisRetido;
    QRadioButton* PisNaoRetido;
    QRadioButton* PisMedidaBem;
    QPushButton* btnVideoTrei;

    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void RegistroAnterior() override;
    void RegistroProximo() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;
    // The consulting level lists too.
    bool PermiteListar() override { return AcessoConsulta(); }

    bool CodNBMExit2();
    bool FValidaAliqIPI();
    bool FValidaNCM();
    // PeloOk: the check of the Ok, which warns of a blank code.
    bool FValidaDctfPis(bool PeloOk);
    bool FValidaDctfCofins(bool PeloOk);
    bool FValidaCodigosObrigatorios();
    // Deletes the classification shown after its checks and the user's yes;
    // true when it went.
    bool PExclui();
    void btnVideoTreiClick();

protected:
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    TProximoCodigo CodigoProposto() override;
    bool ExcluiExibido() override { return PExclui(); }
    void ExibeConsulta() override;

private:
    TCustomConnection* banco() const;
    void ligaDctf(QLineEdit* Codigo, QComboBox* Lista, const QString& PisCofins);
    bool validaDctf(QLineEdit* Codigo, const QStringList& Codigos, bool PeloOk, const QString& EmBranco,
                    const QString& NaoCadastrado);
    int pisConfIndice() const;

    QButtonGroup* grupoPis_;
    QString estadoFilial_;
    QStringList codigosPis_;
    QStringList codigosCofins_;
};
