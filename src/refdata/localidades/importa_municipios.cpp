/*
 * Loads a municipality workbook into the database. Importar checks the path and the header, then
 * importarLinhas counts the rows, opens a transaction and writes row by row, carrying the current
 * state from one row to the next. Both share the row counter, so that a failure can be reported
 * with the row it happened on. Both DAOs work on the same database, so one commit or rollback
 * covers the two tables.
 */
#include "refdata/localidades/importa_municipios.h"

#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/municipios_dao.h"

#include <QMap>

// Banco and Progresso are kept as a pointer and a reference, so both must outlive the importer.
TImportaMunicipios::TImportaMunicipios(TDatabase* Banco, planilha::Abridor Abrir, IProgressoImportacao& Progresso)
    : banco_(Banco), abrir_(std::move(Abrir)), progresso_(Progresso)
{
}

QString TImportaMunicipios::SiglaDoCodigoUF(const QString& Codigo)
{
    // Built at the first call and kept for the later ones. A code that is not a key gives
    // value()'s default, an empty text: "35" gives "SP", "99" gives "".
    static const QMap<QString, QString> siglas = {
        {QStringLiteral("11"), QStringLiteral("RO")}, {QStringLiteral("12"), QStringLiteral("AC")},
        {QStringLiteral("13"), QStringLiteral("AM")}, {QStringLiteral("14"), QStringLiteral("RR")},
        {QStringLiteral("15"), QStringLiteral("PA")}, {QStringLiteral("16"), QStringLiteral("AP")},
        {QStringLiteral("17"), QStringLiteral("TO")}, {QStringLiteral("21"), QStringLiteral("MA")},
        {QStringLiteral("22"), QStringLiteral("PI")}, {QStringLiteral("23"), QStringLiteral("CE")},
        {QStringLiteral("24"), QStringLiteral("RN")}, {QStringLiteral("25"), QStringLiteral("PB")},
        {QStringLiteral("26"), QStringLiteral("PE")}, {QStringLiteral("27"), QStringLiteral("AL")},
        {QStringLiteral("28"), QStringLiteral("SE")}, {QStringLiteral("29"), QStringLiteral("BA")},
        {QStringLiteral("31"), QStringLiteral("MG")}, {QStringLiteral("32"), QStringLiteral("ES")},
        {QStringLiteral("33"), QStringLiteral("RJ")}, {QStringLiteral("35"), QStringLiteral("SP")},
        {QStringLiteral("41"), QStringLiteral("PR")}, {QStringLiteral("42"), QStringLiteral("SC")},
        {QStringLiteral("43"), QStringLiteral("RS")}, {QStringLiteral("50"), QStringLiteral("MS")},
        {QStringLiteral("51"), QStringLiteral("MT")}, {QStringLiteral("52"), QStringLiteral("GO")},
        {QStringLiteral("53"), QStringLiteral("DF")},
    };
    return siglas.value(Codigo);
}

void TImportaMunicipios::Importar(const QString& Caminho)
{
    // The text is looked for anywhere in the path and in lower case, so ".xlsx" passes too and
    // ".XLS" does not.
    if (!Caminho.contains(QLatin1String(".xls"))) {
        TMessageUtil::MostrarErro(QStringLiteral("O caminho informado não contém um arquivo válido."));
        return;
    }
    // Declared outside the try so that the handler can read it. It stays 0 until the import loop
    // starts, so a reported row 0 means the failure came while opening, checking or counting.
    int linha = 0;
    try {
        // The workbook is let go when this block ends, whatever happens.
        const std::unique_ptr<IPlanilha> planilha = abrir_(Caminho);
        if (planilha->Celula(QStringLiteral("A1")) != QLatin1String("CoMunicipio")
            || planilha->Celula(QStringLiteral("B1")) != QLatin1String("NoMunicipio")
            || planilha->Celula(QStringLiteral("C1")) != QLatin1String("CoCep")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O cabeçalho do arquivo não coincide com o formato padrão."));
            return;
        }
        importarLinhas(*planilha, linha);
    } catch (const std::exception& e) {
        // The failure may come before a transaction was started, as when the workbook does not
        // open, hence the test. Only the work since the last commit is undone.
        if (banco_->InTransaction())
            banco_->Rollback();
        TMessageUtil::MostrarErro(QStringLiteral("Erro na importação de dados.\r Linha: ") + QString::number(linha)
                                  + QStringLiteral("  ") + MensagemDe(e));
    }
}

void TImportaMunicipios::importarLinhas(IPlanilha& Planilha, int& Linha)
{
    const auto celula = [&Planilha](const char* Coluna, int N) {
        return Planilha.Celula(QLatin1String(Coluna) + QString::number(N));
    };
    progresso_.Status(QStringLiteral("Aguarde... Iniciando Importação!"));
    // Row 1 is the header. The first empty cell in column A ends the list, even with filled rows
    // below it: with rows 2 to 10 filled, the count stops at 11.
    int ultima = 2;
    while (!celula("A", ultima).isEmpty())
        ++ultima;
    progresso_.Maximo(ultima);
    // A transaction that is already running is joined, so the commits below also commit what was
    // pending in it.
    if (!banco_->InTransaction())
        banco_->StartTransaction();
    progresso_.Status(QStringLiteral("Importando Registros ..."));
    const auto renovaTransacao = [this] {
        banco_->Commit();
        banco_->StartTransaction();
    };

    TCidadesDao cidades(banco_);
    TMunicipiosDao municipios(banco_);
    QString estado;
    for (Linha = 2; !celula("A", Linha).isEmpty(); ++Linha) {
        progresso_.Posicao(Linha);
        const QString codigo = celula("A", Linha);
        // The shortened name is used for the search and for both inserts, so a later import finds
        // the row again under the same text.
        const QString nome = celula("B", Linha).left(30);
        // Stands before the branches that skip a row, so that no multiple of 500 is missed. The
        // commit at row 500 covers the rows up to 499; row 500 itself falls in the next
        // transaction.
        if (Linha % 500 == 0)
            renovaTransacao();
        if (codigo.size() == 2) {
            estado = SiglaDoCodigoUF(codigo);
            continue;
        }
        // Only the length is tested. A yes skips this row and goes on; a no undoes the work since
        // the last commit and ends the import, with earlier commits kept.
        if (codigo.size() != 7) {
            if (!TMessageUtil::Perguntar(QStringLiteral("Erro na importação do código ") + codigo + QStringLiteral(".")
                                         + QStringLiteral("\r") + QStringLiteral("Este registro não será importado "
                                                                                 "porque o padrão São ")
                                         + QStringLiteral("\r") + QStringLiteral("7 Dígitos Para O Código Do Município.")
                                         + QStringLiteral("\r") + QStringLiteral("Você Deseja Continuar?"))) {
                banco_->Rollback();
                return;
            }
            continue;
        }
        const QString situacao = codigo + QStringLiteral(" - ") + nome;
        if (const auto existente = municipios.BuscaPorNome(nome, estado)) {
            // The stored code is trimmed because trailing blanks would make equal codes look
            // different. A match leaves both tables as they are.
            if (existente->GetCodmunicipio().trimmed() == codigo) {
                progresso_.Status(situacao);
                continue;
            }
            municipios.Exclui(existente->GetCodmunicipio());
            renovaTransacao();
        }
        TCidades cidade;
        // The next code comes from the highest one stored, so each city must be inserted before
        // the next code is asked for: after "00041" is in, the next is "00042".
        cidade.SetCodcidade(cidades.ProximoCodigo());
        cidade.SetCidade(nome);
        cidade.SetEstado(estado);
        cidade.SetCodmunicipio(codigo);
        cidades.Inclui(cidade);
        TMunicipios municipio;
        municipio.SetCodmunicipio(codigo);
        municipio.SetCidade(nome);
        municipio.SetEstado(estado);
        municipios.Inclui(municipio);
        progresso_.Status(situacao);
    }
    // Commits the rows left since the last renewal, which seldom fall on a multiple of 500.
    if (banco_->InTransaction())
        banco_->Commit();
}
