#pragma once

#include "core/screens/cadastro_classico.h"

#include <optional>

class QLineEdit;
class QPushButton;
class TCustomConnection;
class TPrintFast;

// The customer statuses register ("Cadastro de Status de Clientes"): a
// status's three-digit code and its description, the classification the
// customer register keeps. A status some customer has is never deleted.
// The register of the older kind: the Ok that loads a typed code in an
// alteration saves it, coming back to the window drops whatever was under
// way, Esc at idle closes it.
class TFCdClCli : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFCdClCli(QWidget* Pai = nullptr);
    ~TFCdClCli() override;

    QLineEdit* CodClasCli;
    QLineEdit* Descricao;
    QPushButton* btnVideoTrei;

    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;

    // The description's check, false after its message.
    bool DescricaoExit2();
    // Deletes the status shown after its checks and the user's yes; true
    // when it went.
    bool PExclui();
    void btnVideoTreiClick();

protected:
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    TProximoCodigo CodigoProposto() override;
    bool ExcluiExibido() override { return PExclui(); }
    QString AvisoSemRegistros(const QString& Operacao) const override;
    QWidget* CampoAlteracao() const override;
    TGradePesquisa GradePesquisa() override;

private:
    TCustomConnection* banco() const;

    // The code proposed by the last inclusion's save, for the next one.
};
