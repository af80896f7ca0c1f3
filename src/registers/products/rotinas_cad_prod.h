#pragma once

#include "registers/products/rotinas_modos_cad_prod.h"

class TColCSOSNPorProduto;

// The engine's answer to what the frame, the keys and the search ask of the
// register's other topics: each routine handed to the topic that owns it.
// A routine whose topic is not part of the register yet does nothing and
// answers as a product with nothing of that topic would (no grade kind, no
// tax profile, no pending unit, no price right, checks passed).
class TRotinasCadProd : public IRotinasModosCadProd {
public:
    TRotinasCadProd();
    ~TRotinasCadProd() override;

    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PCamposVisiveis() override {}
    void PCamposNaoVisiveis() override {}
    void PHabilitaGradeServico() override {}
    void PVisibilidadeLocalizacao() override {}
    void PLeiauteCriacao() override {}
    void PLeiauteExibicaoInicio() override {}
    void PLeiauteExibicaoFim() override {}
    bool FMostraDadosECommerce() override { return false; }
    void PHabilitaCamposAnvisa() override {}

    void PMostraDados() override {}
    void PVisibilidadeAbasICMS() override {}
    void PEnabledCamposPessoais() override {}
    void PExclui(bool) override {}
    void BtOkClick() override {}
    QString PrecosAAlterar() override { return QString(); }
    void PLimpaEstadoRegistro() override;
    void PRecarregaMarcas() override {}
    void PCarregaCoresComplementos() override {}

    bool CodProdBaixaExit2() override { return true; }
    bool VerificaUnidades() override { return true; }
    // Until the units topic answers, a product counts as moved: its unit
    // conversion stays closed.
    bool FPossuiMovimentacao(const QString&) override { return true; }
    bool FProdutoEmFichaTecnica(const QString&) override { return false; }
    QList<TUnidadePendenteCadProd> UnidadesPendentes() override { return {}; }
    void PCarregaOutrasUnidades() override {}

    void PReiniciaIndiceGrade() override {}
    void PLimpaEdicaoGrade() override {}
    void PLimpaConfirmacaoGrade() override {}
    bool PossuiTipoGrade() override { return false; }
    void PLiberaGradeGravacao() override {}
    bool CalculaPrecoMarkup() override { return false; }

    void PPreparaSTPorUF() override {}
    void PDesabilitaSTPorUF() override {}
    bool PossuiListaCsosn() override;
    void DefinirListaCsosn(std::unique_ptr<TColCSOSNPorProduto> Lista) override;
    void PCarregaTributosCopia(const QString&) override {}
    void PCopiaAtividadeServico() override {}
    bool PossuiPerfilImposto() override { return false; }
    void PLimpaIcmsFilial() override {}
    void PLiberaObjetosFechamento() override {}

private:
    std::unique_ptr<TColCSOSNPorProduto> csosn_;
};
