#pragma once

#include "registers/taxes/perfil/impostos_tributacao_perfil.h"

#include <functional>
#include <memory>

class TPainelTributacaoUF;
class TPainelTributacoesGerais;

// The tax fields of the tab "Tributações" as the profile's taxations use
// them: the group " Tributações gerais " (IPI, PIS, COFINS, the block and
// ICMSUFDest boxes) and the per-state grid with its store of every
// taxation's state rows.
class TImpostosTributacaoTela : public IImpostosTributacaoPerfil {
public:
    // The panels belong to the form. EmConsulta: the profile is being
    // consulted (the grid stays open for browsing).
    TImpostosTributacaoTela(TPainelTributacoesGerais& Gerais, TPainelTributacaoUF& PorUF,
                            std::function<bool()> EmConsulta);
    ~TImpostosTributacaoTela() override;

    void Habilitar(bool Sim) override;
    void Limpar() override;
    void Mostrar(const TPerfilimposto_tributacao& Tributacao) override;
    bool Validar() override;
    void Copiar(TPerfilimposto_tributacao& Tributacao) override;
    void GravarUF(int IdTributacao) override;
    void ExcluirUF(int IdTributacao) override;
    void LimparUF() override;
    void CarregarUF(int IdTributacao, const QString& TipoTributacao,
                    const TColPerfilimposto_tributacao_uf& Linhas) override;
    bool TemUF() const override;
    std::unique_ptr<TColPerfilimposto_tributacao_uf> LinhasUF(int IdTributacao, int IdPerfil) override;
    void TravarST() override;
    void FocarAliqIPI() override;
    void DefinirAliqIPI(double Aliquota) override;
    void MostrarICMSUFDest(bool Sim) override;

private:
    TPainelTributacoesGerais& gerais_;
    TPainelTributacaoUF& porUF_;
    std::function<bool()> emConsulta_;
    // The taxation shown, whose S.T. boxes lock its exit PIS and COFINS.
    std::unique_ptr<TPerfilimposto_tributacao> mostrada_;
};
