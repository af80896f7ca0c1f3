#pragma once

#include "registers/taxes/perfil/impostos_tributacao_perfil.h"

#include <QHash>
#include <memory>

class TColPerfilimposto_tributacao_uf;
class TControlesNomeados;

// The tax fields of the tab "Tributações" as the profile's taxations use
// them, over the tab's panels, with the per-state rows kept for each
// taxation of the set by its ID until the profile is saved.
class TImpostosTributacaoTela : public IImpostosTributacaoPerfil {
public:
    explicit TImpostosTributacaoTela(TControlesNomeados& Controles);
    ~TImpostosTributacaoTela() override;

    void Habilitar(bool Sim) override;
    void Limpar() override;
    void Mostrar(const TPerfilimposto_tributacao& Tributacao) override;
    bool Validar() override;
    void Copiar(TPerfilimposto_tributacao& Tributacao) override;
    void GravarUF(int IdTributacao) override;
    void ExcluirUF(int IdTributacao) override;
    void LimparUF() override;
    void CarregarUF(int IdTributacao, const TColPerfilimposto_tributacao_uf& Linhas) override;
    bool TemUF() const override;
    std::unique_ptr<TColPerfilimposto_tributacao_uf> LinhasUF(int IdTributacao) const override;
    void TravarST() override;
    void FocarAliqIPI() override;
    void DefinirAliqIPI(double Aliquota) override;
    void MostrarICMSUFDest(bool Sim) override;

private:
    TControlesNomeados& controles_;
    QHash<int, std::shared_ptr<TColPerfilimposto_tributacao_uf>> linhasUF_;
};
