#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What the taxation topics of the tax-profile screen read from the rest of
// the screen at the moment of each check. The host (the tax-profile form)
// hands each topic a TFonteContextoTributacao once, at creation; the topic
// calls it whenever it needs the values, so they are always current (the
// grid asks it for every cell it paints: it should only copy what the host
// keeps, not read the database).
struct TContextoTributacaoPerfil {
    // The profile's mode: 0 browsing, 1 including, 2 altering.
    int ModoPerfil = 0;
    // The taxation's sub-mode: 0 none, 1 including, 2 altering a taxation.
    int ModoTributacao = 0;
    // The selected tax regime of the profile ("S" Simples Nacional, ...).
    QString Regime;
    // A marked branch of CRT 2 (Simples over the sub-limit): both CST and
    // CSOSN are then required and the non-Simples rules apply.
    bool FilialExcessoSublimite = false;
    // At least one branch is marked.
    bool FilialMarcada = false;
    // The states of the marked branches ("SP", "MG" ...).
    QStringList UFsFiliaisMarcadas;
    // An exit-kind operation type is marked (kinds 2, 3, 4, B).
    bool OperacaoSaida = false;
    // An entry-kind operation type is marked (kinds 9, A).
    bool OperacaoEntrada = false;
    // The CFOPs of the marked operation types.
    QStringList CfopsOperacoes;
    // The configuration uses classification or segment taxations (the
    // grid's Tab goes to "C&onfirmar" then, else to "&Ok").
    bool UsaClassificacaoOuSegmento = false;
    // The id (in memory) of the taxation being edited or shown.
    int IdTributacaoAtual = 0;

    // Not "S", or over the sub-limit: the CST rules apply.
    bool NaoSimples() const { return Regime != QStringLiteral("S") || FilialExcessoSublimite; }
    // The grid and the general group may be edited.
    bool Editando() const
    {
        return (ModoPerfil == 1 || ModoPerfil == 2) && (ModoTributacao == 1 || ModoTributacao == 2);
    }
};

using TFonteContextoTributacao = std::function<TContextoTributacaoPerfil()>;
