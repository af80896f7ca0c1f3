#pragma once

#include "core/screens/cadastro_classico.h"

class QLineEdit;
class QPushButton;
class TCustomConnection;
class TPrintFast;

// The supplier types register ("Cadastro de Tipos de Fornecedores"), opened
// by its form name from the supplier register: a type's three-digit code
// and its description in capitals. A type some supplier has is never
// deleted. The register of the newer kind: the first Ok of an alteration by
// a typed code only loads the type and the second saves it; the search
// lists the descriptions first and types ahead in them; Esc at idle closes
// only while Consulta is enabled; coming back to the window in the middle
// of an inclusion or alteration keeps it.
class TCadTipFor : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TCadTipFor(QWidget* Pai = nullptr);
    ~TCadTipFor() override;

    // The form name the supplier register opens it by.
    static QString NomeForm() { return QStringLiteral("CadTipFor"); }
    static void Registrar();

    QLineEdit* CodTipo;
    QLineEdit* DescTipo;
    QPushButton* btnVideoTrei;

    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;

    bool CodTipoExit2();
    bool DescTipoExit2();
    // Deletes the type shown after its checks and the user's yes; true when
    // it went.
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
};
