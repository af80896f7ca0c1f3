#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <exception>
#include <functional>

class TCustomConnection;
class TSQLQuery;
class TStoredProc;

// The client side of the stock movement procedures. Stock never moves by
// plain INSERT or UPDATE: every change of MVGERAL goes through PGRAVA_MVGERAL,
// which keeps the running stock, cost and average price of the product
// (COMPPROD) in step. They run in whatever transaction the caller holds on
// the procedure's connection, never committing or rolling it back, and the
// caller decides what to undo when they answer False or raise. Only a stock
// writer called outside any transaction commits: the movement and its mirror
// together, in one transaction of its own.

// One movement through PGRAVA_MVGERAL (Proc is bound to it, on either kind
// of connection). Operacao "I" includes, "A" alters, "E" excludes;
// Dt_Movimento is "dd/mm/yyyy". While the server reports a lock conflict the
// write is tried again after 100 to 599 ms, and every 32nd attempt the user
// is asked whether to go on. After a successful write the product's stock
// mirror is refreshed. True when the movement was written; a failure is shown
// to the user (with the advice for a billing movement, TipoMov 50 or more, or
// for an item) and answers False, and then nothing of the call was
// committed. The older screens' writer also logs its
// steps in the debug log.
bool FGrava_MvGeral(TStoredProc& Proc, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                    const QString& Dt_Movimento, const QString& TipoAgente, const QString& CodigoAgente,
                    const QString& TipoMov, const QString& Documento, double Quantidade, double PrecoCusto,
                    double PrecoVenda, double PrecoEntrada, const QString& Turno, const QString& UnidadeSaida,
                    const QString& Converter_Quant_Preco, const QString& Baixar_Outro_Produto,
                    const QString& Operacao);
bool FGrava_MvGeralDbx(TStoredProc& Proc, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                       const QString& Dt_Movimento, const QString& TipoAgente, const QString& CodigoAgente,
                       const QString& TipoMov, const QString& Documento, double Quantidade, double PrecoCusto,
                       double PrecoVenda, double PrecoEntrada, const QString& Turno, const QString& UnidadeSaida,
                       const QString& Converter_Quant_Preco, const QString& Baixar_Outro_Produto,
                       const QString& Operacao);

// The pause between two attempts of a write that met a lock conflict (the
// stock writers here, the cash book's insert).
// Tests register their own, so that a retried write does not take the real
// waits; with none registered the thread sleeps.
struct TEsperaDeadlock : FuncaoRegistrada<void(int Milissegundos)> {};
// Pauses the calling thread between two such attempts, through the pause
// registered.
void EsperarDeadlock(int Milissegundos);
// Runs Tentativa until it passes, trying again after each lock conflict
// (deadlock, lock time-out, update conflict) as the stock writers do: the
// counter of consecutive conflicts starts at 0, every 32nd one asks
// "Falha na gravação de estoque.\rDeadlock após N tentativas.\rDeseja
// continuar tentando?", and any answer but Yes raises the conflict again.
// Other failures reach the caller at once. With RegistraLog the refusal is
// written to the debug log.
void PExecutaComRetentativaDeadlock(const std::function<void()>& Tentativa, bool RegistraLog);

// Checks on the main database (DbMovanta) that MVGERAL holds the quantity
// just written for the document (and, with ControlaSerie, as many serial
// numbers in CONTSER). A service product is not checked. A quantity that
// differs by more than the stock's precision (four decimal places) is
// written to the stock error file and raised.
void PVerificaGravacaoMvGeral(const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                              const QString& CodProd, const QString& TipoMov, const QString& Documento,
                              double Quantidade, bool ControlaSerie);
// The same check on the connection given, which sees what the caller's
// running transaction wrote (a billing checks its own movements there).
void PVerificaGravacaoMvGeral(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& TipoAgente,
                              const QString& CodigoAgente, const QString& CodProd, const QString& TipoMov,
                              const QString& Documento, double Quantidade, bool ControlaSerie);
// Appends the text to the day's stock error file "ERRO_EST_yyyy_mm_dd.TXT"
// in the program folder, which starts with "Log iniciado às hh:nn".
void PGravaLogErroEstoque(const QString& Texto);
// Path of today's stock error file.
QString FArquivoLogErroEstoque();

// The quantity, price and discount of a movement in the product's stock unit
// (or moved onto its base product) through PCONV_BAIXA_QUANT_PRECO_DESC. On
// success the five var arguments hold the procedure's answers and the result
// is True; a database error is shown as a warning and answers False.
bool FConverteQuantidadePreco(TStoredProc& Proc, QString& CodProd, double& Quantidade, double& Preco,
                              double& Desconto, QString& UnidadeSaida, const QString& TipoMov,
                              const QString& ConverterQuantPrecoDesc, const QString& BaixarOutroProduto);
// Reprocesses the stock through PREPROCESSA_MVGERAL from the movement given;
// the filters are passed as a chain (branch, product, grade, date, the four
// movement keys together, sequence), each only when all before it were, the
// rest left null. A database error is shown as a warning and answers False.
bool FReprocessaMvGeral(TStoredProc& Proc, const QString& CodEmpresa, const QString& CodProd,
                        const QString& CodGrade, const QString& Dt_Movimento, const QString& TipoAgente,
                        const QString& CodigoAgente, const QString& TipoMov, const QString& Documento,
                        int Sequencia, const QString& Operacao);
// The user's text for the stock procedures' own exceptions: an unknown
// product gives "Código de Produto não cadastrado.", a movement that is not
// there "Movimento não localizado na MvGeral."; anything else leaves Texto
// empty. The exception is told by its name in the database, never by its
// message.
void FTraduzErroMvGeral(const std::exception& E, QString& Texto);

// The stock, average price and cost price of a product grade just before
// the last movement on or before Data ("dd/mm/yyyy"), read with the caller's
// query, which is given back as it was. Zeros when there is no movement or
// the reading fails; nothing is done when an argument is empty.
void PRetornaEstoqueAnterior(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd,
                             const QString& CodGrade, const QString& Data, double& PrecoMedio, double& Estoque,
                             double& PrecoCusto);
// Leaves the query open on the last movement of the grade on or before Data
// (the highest sequence of the latest day), or on the empty day query.
void PAbreUltimoMovimento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd,
                          const QString& CodGrade, const QString& Data);

// (PrecoUnit - DescontoUnit) x Quantidade, less the percentage discount
// truncated (not rounded) to two decimals.
double FCalculaValorLiquido(double Quantidade, double PrecoUnit, double DescontoUnit, double PercentualDesconto);

// The stock mirror: COMPPROD.ESPELHOESTOQUE holds the MD5 of a short text
// stating the product, its description, its stock and the working date.
// 32 upper-case hexadecimal digits of the file's MD5.
QString FMD5Arquivo(const QString& NomeArquivo);
void PRetornaDescricaoProduto(TCustomConnection* Conexao, const QString& CodProd, QString& Descricao);
// COMPPROD.Estoque of the grade; 0 when there is no row.
double FEstoqueGrade(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                     const QString& CodEmpresa);
// Writes the mirror text into the first free "EspelhoEstoque.txt",
// "EspelhoEstoque1.txt", ... of the program folder, takes its digest and
// deletes it.
void PGeraEspelhoEstoque(const QString& CodProd, const QString& Descricao, const QString& Data, double Estoque,
                         QString& Digest);
// Stores the digest of the grade's current stock (working date of the
// session). A failure of the update raises "Erro ao inserir o MD5 da relação
// das mercadorias em estoque.\r" and the cause.
void PAtualizaEspelhoEstoque(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                             const QString& CodEmpresa);
