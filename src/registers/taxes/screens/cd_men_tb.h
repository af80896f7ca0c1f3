#pragma once

#include "core/screens/cadastro_classico.h"

class QLineEdit;
class QPushButton;
class TCustomConnection;
class TPrintFast;

// The tax messages register ("Mensagens Tributárias"): a message's
// three-digit code, which the register proposes, its text and the period it
// holds for (both dates or neither). A message some product names is never
// deleted. One child window of the main window, opened by the product
// register's "Inclui Mensagem Tributária" through AbrirTelaForm(
// "FCdMenTb"). The register of the older kind (see TCdSegm).
class TFCdMenTb : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFCdMenTb(QWidget* Pai = nullptr);
    ~TFCdMenTb() override;

    // The form name it is opened under.
    static QString NomeForm() { return QStringLiteral("FCdMenTb"); }

    QLineEdit* CodMensagem;
    QLineEdit* Descricao;
    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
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
    bool PermiteListar() override { return AcessoConsulta(); }

    bool DescricaoExit2();
    bool FValidaDataInicial();
    bool FValidaDataFinal();
    // Deletes the message shown after the user's yes, unless a product names
    // it; true when it went.
    bool PExclui();
    void btnVideoTreiClick();

protected:
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    TProximoCodigo CodigoProposto() override;
    bool ExcluiExibido() override { return PExclui(); }
    void ExibeConsulta() override;
    void showEvent(QShowEvent* Evento) override;

private:
    bool usoRegistrado_ = false;
    TCustomConnection* banco() const;
    bool vazio(const QString& Aviso);
};
