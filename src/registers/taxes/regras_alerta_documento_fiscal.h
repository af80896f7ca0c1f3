#pragma once

#include "core/rede/config_mail.h"
#include "refdata/filiais/alerta_fiscal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

// The checks and the record of a branch's fiscal-document alert settings,
// without their window: the first month of the alert ("mm/yyyy"), the day of
// the month the alert starts, and the configuration row with its users as
// they are saved. The e-mail account travels in the stored form of its
// credentials (never decoded here).
namespace regrasAlertaFiscal {

// The answer of a field's check: the text the field shows afterwards, and
// the warning when the value is refused.
struct TResultadoCampo {
    bool Ok = false;
    QString Texto;
    QString Mensagem;
};

// The month typed ("mm/yyyy", blanks as spaces). Without a stored
// configuration only last, this and next month of Hoje are accepted; with
// one, no month before its start (Armazenada) and none after next month.
// Two-digit years pivot on AnoBase. A refused month leaves the field empty,
// except one before the stored start, which puts the start back.
// The pivot of two-digit years (PARACAD.ANOBASE).
int AnoBase();
TResultadoCampo ValidaMesAno(const QString& Texto, int AnoBase, const QDate& Hoje, bool TemConfiguracao,
                             const QString& Armazenada);

// The highest start day: 15 while the alert is on, otherwise the days of
// the month in MesAno (31 when it holds no month).
int DiaMaximo(bool AlertaAtivo, const QString& MesAno);
TResultadoCampo ValidaDia(const QString& Texto, bool AlertaAtivo, const QString& MesAno);

// What the dialog edits, as it is saved.
struct TDadosAlerta {
    QString CodEmpresa;
    bool Ativo = false;
    QString MesAno;
    QString Dia;
    TConfigEmail Email;
    bool TemEmail = false;
    QStringList Usuarios;
};
std::unique_ptr<TConfiguraalertafiscal> MontaConfiguracao(const TDadosAlerta& Dados);
std::unique_ptr<TColUsuarioalertafiscal> MontaUsuarios(const QStringList& Usuarios);
// The e-mail account kept in a configuration row.
TConfigEmail EmailDaConfiguracao(const TConfiguraalertafiscal& Configuracao);

// The settings of a branch as the dialog opens them.
struct TAlertaCarregado {
    QStringList UsuariosAtivos;  // every active user with a name, by name
    std::unique_ptr<TConfiguraalertafiscal> Configuracao;  // nullptr: none stored
    QStringList UsuariosAlertados;
};
TAlertaCarregado Carrega(const QString& CodEmpresa);
// Saves in one transaction (the branch keeps one row; its users are
// replaced) and answers the row as stored, with its identifier. Raises
// "Falha ao gravar os dados de Configuração de Alerta Fiscal." and the reason.
std::unique_ptr<TConfiguraalertafiscal> Grava(const TDadosAlerta& Dados);

}  // namespace regrasAlertaFiscal
