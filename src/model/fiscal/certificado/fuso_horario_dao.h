#pragma once

#include "model/fiscal/certificado/fuso_horario.h"

#include <QString>
#include <memory>

class TSQLConnection;

// The stored offset of the authority (FUSOHORARIO) and the installation's
// summer-time switch. One object for the program; each getInstancia sets
// the connection it works on from then on. Failures are raised as new
// errors with the cause's text alone.
class TFusoHorarioDao {
public:
    static TFusoHorarioDao* getInstancia(TSQLConnection* Conexao);
    static void destruirInstancia();

    TFusoHorarioDao(const TFusoHorarioDao&) = delete;
    TFusoHorarioDao& operator=(const TFusoHorarioDao&) = delete;

    // The row, or nullptr.
    std::unique_ptr<TFusoHorario> Busca();
    // Writes the one row: the offset, today as the day of the save, the
    // answer's date (a text that is no date "dd/mm/yyyy" is stored as the
    // zero date) and its time text.
    void Grava(const QString& FusoHorario, const QString& UltimaData, const QString& UltimaHora);
    // PARADIV HORARIO_VERAO_ATIVO above 0; a missing row is off.
    bool HorarioVeraoAtivo();

private:
    TFusoHorarioDao() = default;
    TSQLConnection* conexao_ = nullptr;
};
