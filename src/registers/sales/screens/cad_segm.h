#pragma once

#include "core/screens/cadastro_classico.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TCustomConnection;
class TPrintFast;

// The market segments register ("Cadastro de Segmento de Mercado"): a
// segment's three-digit code, its description and whether sales to it
// withhold PIS/COFINS on finished products. A segment some customer has is
// never deleted. The register of the newer kind: the first Ok of an
// alteration by a typed code only loads the segment and the second saves
// it; the search lists the description first; Esc at idle closes only
// while Consulta is enabled; deleting the segment shown ends at idle.
class TCdSegm : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TCdSegm(QWidget* Pai = nullptr);
    ~TCdSegm() override;

    QLineEdit* CodSegmento;
    QLineEdit* Descricao;
    QCheckBox* chkRetemPisConfins;
    QPushButton* btnVideoTrei;

    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoExclusao() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;

    bool DescricaoExit2();
    // Deletes the segment shown after its checks and the user's yes; true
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

};
