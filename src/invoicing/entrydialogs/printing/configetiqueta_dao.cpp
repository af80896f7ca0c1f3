#include "invoicing/entrydialogs/printing/configetiqueta_dao.h"

#include "core/db/sql_query.h"
#include "invoicing/entrydialogs/printing/configuracao_etiqueta_nf_bo.h"

namespace configetiquetaDetalhe {

QString simNaoEtiqueta(bool Valor) { return Valor ? QStringLiteral("S") : QStringLiteral("N"); }

void vinculaEtiqueta(TSQLQuery& q, const TEtiquetaNF& e)
{
    q.ParamByName(QStringLiteral("MARGEMLATERAL")).SetAsFloat(e.MargemLateral);
    q.ParamByName(QStringLiteral("MARGEMSUPERIOR")).SetAsFloat(e.MargemSuperior);
    q.ParamByName(QStringLiteral("LARGURA")).SetAsFloat(e.Largura);
    q.ParamByName(QStringLiteral("ALTURA")).SetAsFloat(e.Altura);
    q.ParamByName(QStringLiteral("LINHA")).SetAsInteger(e.Linha);
    q.ParamByName(QStringLiteral("COLUNA")).SetAsInteger(e.Coluna);
    q.ParamByName(QStringLiteral("MASCARA")).SetAsString(e.Mascara);
    q.ParamByName(QStringLiteral("FONTE")).SetAsInteger(e.Fonte);
    q.ParamByName(QStringLiteral("TAMANHOTEXTO")).SetAsInteger(e.TamanhoTexto);
    q.ParamByName(QStringLiteral("LARGURACODBARRA")).SetAsFloat(e.LarguraCodBarra);
    q.ParamByName(QStringLiteral("ALTURACODBARRA")).SetAsFloat(e.AlturaCodBarra);
    q.ParamByName(QStringLiteral("USACODBARRA")).SetAsString(simNaoEtiqueta(e.UsaCodBarra));
    q.ParamByName(QStringLiteral("CAMPOUSACODBARRA")).SetAsInteger(e.CampoUsaCodBarra);
    q.ParamByName(QStringLiteral("USAROTULO")).SetAsString(simNaoEtiqueta(e.UsaRotulo));
    q.ParamByName(QStringLiteral("ROTULO")).SetAsString(e.Rotulo);
    q.ParamByName(QStringLiteral("MODELO")).SetAsInteger(e.Modelo);
}

const QString kColunasParametros = QStringLiteral(
    "MARGEMLATERAL = :MARGEMLATERAL, MARGEMSUPERIOR = :MARGEMSUPERIOR, LARGURA = :LARGURA, ALTURA = :ALTURA, "
    "LINHA = :LINHA, COLUNA = :COLUNA, MASCARA = :MASCARA, FONTE = :FONTE, TAMANHOTEXTO = :TAMANHOTEXTO, "
    "LARGURACODBARRA = :LARGURACODBARRA, ALTURACODBARRA = :ALTURACODBARRA, USACODBARRA = :USACODBARRA, "
    "CAMPOUSACODBARRA = :CAMPOUSACODBARRA, USAROTULO = :USAROTULO, ROTULO = :ROTULO, MODELO = :MODELO");

}  // namespace configetiquetaDetalhe

using namespace configetiquetaDetalhe;

QString TConfigetiquetaDao::MaiorCodigo()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT MAX(CODETIQ) AS MAIOR FROM CONFIGETIQUETA");
    q.Open();
    return q.FieldByName(QStringLiteral("MAIOR")).AsString().trimmed();
}

void TConfigetiquetaDao::AbreEtiqueta(TSQLQuery& q, const QString& CodEtiq)
{
    q.SQL() << QStringLiteral("SELECT * FROM CONFIGETIQUETA WHERE CODETIQ = :CODETIQ AND TABELA = 'N'");
    q.ParamByName(QStringLiteral("CODETIQ")).SetAsString(CodEtiq);
    q.Open();
}

void TConfigetiquetaDao::Inclui(const QString& CodEtiq, const QString& Nome, const QString& Comando,
                                const TEtiquetaNF& Etiqueta)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, MARGEMLATERAL, "
                              "MARGEMSUPERIOR, LARGURA, ALTURA, LINHA, COLUNA, MASCARA, FONTE, "
                              "TAMANHOTEXTO, LARGURACODBARRA, ALTURACODBARRA, USACODBARRA, "
                              "CAMPOUSACODBARRA, USAROTULO, ROTULO, MODELO, TABELA, ATENDERDECRETO5903) "
                              "VALUES (:CODETIQ, :NOME, :COMANDO, :MARGEMLATERAL, :MARGEMSUPERIOR, "
                              ":LARGURA, :ALTURA, :LINHA, :COLUNA, :MASCARA, :FONTE, :TAMANHOTEXTO, "
                              ":LARGURACODBARRA, :ALTURACODBARRA, :USACODBARRA, :CAMPOUSACODBARRA, "
                              ":USAROTULO, :ROTULO, :MODELO, 'N', 'N')");
    q.ParamByName(QStringLiteral("CODETIQ")).SetAsString(CodEtiq);
    q.ParamByName(QStringLiteral("NOME")).SetAsString(Nome);
    q.ParamByName(QStringLiteral("COMANDO")).SetAsString(Comando);
    vinculaEtiqueta(q, Etiqueta);
    q.ExecSQL();
}

void TConfigetiquetaDao::Altera(const QString& CodEtiq, const QString& Nome, const QString& Comando,
                                const TEtiquetaNF& Etiqueta)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE CONFIGETIQUETA SET NOME = :NOME, COMANDO = :COMANDO, ") +
                   kColunasParametros + QStringLiteral(" WHERE CODETIQ = :CODETIQ AND TABELA = 'N'");
    q.ParamByName(QStringLiteral("CODETIQ")).SetAsString(CodEtiq);
    q.ParamByName(QStringLiteral("NOME")).SetAsString(Nome);
    q.ParamByName(QStringLiteral("COMANDO")).SetAsString(Comando);
    vinculaEtiqueta(q, Etiqueta);
    q.ExecSQL();
}

void TConfigetiquetaDao::Exclui(const QString& CodEtiq)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("DELETE FROM CONFIGETIQUETA WHERE CODETIQ = :CODETIQ AND TABELA = 'N'");
    q.ParamByName(QStringLiteral("CODETIQ")).SetAsString(CodEtiq);
    q.ExecSQL();
}

void TConfigetiquetaDao::AtualizaParametros(const QString& CodEtiq, const TEtiquetaNF& Etiqueta)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE CONFIGETIQUETA SET ") + kColunasParametros +
                   QStringLiteral(" WHERE CODETIQ = :CODETIQ AND TABELA = 'N'");
    q.ParamByName(QStringLiteral("CODETIQ")).SetAsString(CodEtiq);
    vinculaEtiqueta(q, Etiqueta);
    q.ExecSQL();
}
