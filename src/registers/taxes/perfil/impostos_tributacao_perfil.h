#pragma once

#include <QString>
#include <memory>

class TColPerfilimposto_tributacao_uf;
class TPerfilimposto_tributacao;

// What the taxations of a profile ask of the tab's tax fields: the block
// and ICMSUFDest boxes, the IPI, PIS and COFINS groups, and the per-state
// grid with the per-state rows stored for each taxation (by the taxation's
// ID in the taxation set) until the profile is saved.
class IImpostosTributacaoPerfil {
public:
    virtual ~IImpostosTributacaoPerfil() = default;

    // The fields and the per-state grid open for typing, or closed.
    virtual void Habilitar(bool Sim) = 0;
    // The fields and the per-state grid emptied.
    virtual void Limpar() = 0;
    // The fields filled from the taxation, the grid from its stored rows.
    virtual void Mostrar(const TPerfilimposto_tributacao& Tributacao) = 0;
    // The fields' checks, then, with the grid not empty, the grid's; false
    // when one refused (the field at fault focused).
    virtual bool Validar() = 0;
    // The fields into the taxation.
    virtual void Copiar(TPerfilimposto_tributacao& Tributacao) = 0;
    // The grid kept as the stored rows of that taxation.
    virtual void GravarUF(int IdTributacao) = 0;
    // The stored rows of that taxation go (its taxation left the set).
    virtual void ExcluirUF(int IdTributacao) = 0;
    // Every stored row goes; the rows of a loaded taxation kept.
    virtual void LimparUF() = 0;
    virtual void CarregarUF(int IdTributacao, const QString& TipoTributacao,
                            const TColPerfilimposto_tributacao_uf& Linhas) = 0;
    // Whether any row is stored.
    virtual bool TemUF() const = 0;
    // The stored rows of a taxation as they are saved for the profile
    // IdPerfil (0 a new one).
    virtual std::unique_ptr<TColPerfilimposto_tributacao_uf> LinhasUF(int IdTributacao, int IdPerfil) = 0;
    // The exit PIS and COFINS CST and rate locked by their S.T. boxes.
    virtual void TravarST() = 0;
    // The IPI rate: focused, and set from a classification.
    virtual void FocarAliqIPI() = 0;
    virtual void DefinirAliqIPI(double Aliquota) = 0;
    // The ICMSUFDest box and its help shown (hidden: unchecked).
    virtual void MostrarICMSUFDest(bool Sim) = 0;
};
