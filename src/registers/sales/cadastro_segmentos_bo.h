#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "core/negocio/proximo_codigo.h"
#include "model/impostos/codigos/classificacao/cadsegm.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The market segments register without its window: the segments by their
// three-digit code with the flag "withholds PIS/COFINS" ("S" or "N"), the
// code proposed for a new one, the check of a typed code, whether a
// customer has a segment, and the writes, each in one transaction with its
// integration row (table "CadSegm") when the installation integrates. Works
// on the caller's connection (not owned); database errors reach the caller
// unchanged.
class TCadastroSegmentosBO {
public:
    explicit TCadastroSegmentosBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QStringList Codigos();
    std::vector<std::unique_ptr<TCadsegm>> Lista(bool PorDescricao);
    std::unique_ptr<TCadsegm> Retorna(const QString& Codigo);
    // One more than the highest code, zero-filled to three ("000" after
    // "999"); a highest code that is not a number gives the warning naming it.
    TProximoCodigo ProximoCodigo();
    static QString CodigoCompleto(const QString& Digitado);
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    bool EmUso(const QString& Codigo);
    // The flag as stored for the box ticked or not, and as listed.
    static QString Flag(bool Marcado) { return Marcado ? QStringLiteral("S") : QStringLiteral("N"); }
    static QString FlagListada(const QString& Flag);

    // A code taken meanwhile fails the whole save with the driver's text;
    // answers the code then proposed for the next one, read in the same
    // transaction.
    TProximoCodigo Inclui(const TCadsegm& Segmento);
    void Altera(const TCadsegm& Segmento);
    void Exclui(const QString& Codigo);

private:
    void integra(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
