#pragma once

#include "core/db/generic_dao.h"

#include <QDateTime>
#include <QString>
#include <memory>

class TVersaoSistemaModel;

// The version register's table VERSAO_SISTEMA, always on the business
// layer's shared connection, read and written as rows of
// TVersaoSistemaModel. No operation raises: a database failure gives
// the "nothing" answer, so the register never stops a login.
class TVersaoSistemaDao : public TGenericDAO {
public:
    TVersaoSistemaDao();

    // The row's DATA; the zero date when there is no row, Maquina or SerieHD
    // is blank, or the query fails.
    QDateTime RetornarData(const QString& Maquina, const QString& SerieHD, const QString& Sistema);
    // The row's VERSAO; empty when there is no row, Maquina or SerieHD is
    // blank, or the query fails.
    QString RetornarVersao(const QString& Maquina, const QString& SerieHD, const QString& Sistema);
    // True when the row was inserted; False when SerieHD, Maquina or Versao
    // is blank, Data is the zero date, or the insert fails.
    bool InserirVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                       const QString& Versao, const QDateTime& Data);
    // Replaces the row's VERSAO and DATA; nothing when Maquina, Versao or
    // SerieHD is blank or Data is the zero date.
    void AtualizarVersao(const QString& SerieHD, const QString& Maquina, const QString& Sistema,
                         const QString& Versao, const QDateTime& Data);

private:
    std::unique_ptr<TVersaoSistemaModel> linhaDaEstacao(const QString& Maquina, const QString& SerieHD,
                                                        const QString& Sistema);
};
