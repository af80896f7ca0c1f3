#pragma once

#include "core/screens/cadastro_classico.h"

#include <optional>

class QLineEdit;
class QPushButton;
class TCustomConnection;
class TPrintFast;

// The manufacturers register ("Cadastro de Fabricantes"), opened by its form
// name from the registers that name a manufacturer: a manufacturer's
// five-digit code, which the register gives, its description and optional
// CNPJ. A manufacturer some product names is never deleted. The register
// of the newer kind (see TCdSegm); besides, F5 in an alteration waiting for
// a code makes Enter in the CNPJ field load for alteration the
// manufacturer that has that CNPJ, and coming back to the window starts
// over.
class TFCdFabri : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFCdFabri(QWidget* Pai = nullptr);
    ~TFCdFabri() override;

    QLineEdit* CodFabric;
    QLineEdit* Descricao;
    QLineEdit* CGCCPF;
    QPushButton* btnVideoTrei;

    // Whether the next Enter in the CNPJ field looks the manufacturer up.
    bool PesquisaPorCNPJ() const { return pesquisaPorCnpj_; }

    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void RegistroAnterior() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;

    bool CGCCPFExit2();
    bool DescricaoExit2();
    // Deletes the manufacturer shown after its checks and the user's yes;
    // true when it went.
    bool PExclui();
    void btnVideoTreiClick();

protected:
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    TProximoCodigo CodigoProposto() override;
    bool ExcluiExibido() override { return PExclui(); }
    QString AvisoSemRegistros(const QString& Operacao) const override;
    QWidget* CampoAlteracao() const override;
    void AlteracaoPorCodigo() override;
    TGradePesquisa GradePesquisa() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* banco() const;

    bool pesquisaPorCnpj_ = false;
};
