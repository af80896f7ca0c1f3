#pragma once

#include <QString>
#include <memory>

class IVisaoPerfilImposto;
class TColPerfilimposto_filial;
class TColPerfilimposto_operacao;
class TColPerfilimposto_tributacao;
class TPerfilimposto;
struct TEstadoPerfilImposto;

// The profile's header (code, description, "Ativo") and the profile read
// from the database with its branch, operation and taxation lists, which it
// owns until the screen is cleared.
class TCabecalhoPerfilImposto {
public:
    TCabecalhoPerfilImposto(IVisaoPerfilImposto& Visao, TEstadoPerfilImposto& Estado);
    ~TCabecalhoPerfilImposto();

    // The code typed, and as a number (0 when it does not parse).
    QString Codigo() const;
    int CodigoNumero() const;

    // Keeps the profile read and shows its header.
    void Carregar(std::unique_ptr<TPerfilimposto> Perfil, std::unique_ptr<TColPerfilimposto_filial> Filiais,
                  std::unique_ptr<TColPerfilimposto_operacao> Operacoes,
                  std::unique_ptr<TColPerfilimposto_tributacao> Tributacoes);
    // The profile read, holding its lists (as the listing reads it).
    TPerfilimposto* Perfil() const { return perfil_.get(); }
    const TColPerfilimposto_filial* Filiais() const;
    const TColPerfilimposto_operacao* Operacoes() const;
    const TColPerfilimposto_tributacao* Tributacoes() const;
    // The profile read and its three lists are all there.
    bool Completo() const;

    // Fields emptied, the profile and its lists freed.
    void Limpar();
    // Description and "Ativo" open for typing, or closed.
    void Habilitar(bool Sim);

    // The description is not blank; else its warning, the header failure
    // and the focus back on it.
    bool FValidaDescricao();
    // The header into the profile to save: a new profile in an inclusion
    // (when none is held), the loaded one in an alteration.
    void PPreencheCabecalho();

private:
    IVisaoPerfilImposto& visao_;
    TEstadoPerfilImposto& estado_;
    std::unique_ptr<TPerfilimposto> perfil_;
};
